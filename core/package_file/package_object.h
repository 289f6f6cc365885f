#pragma once
// One exported object's bytes: the stack frame some objects carry, the
// property list that comes before every object's own data, and the reader
// left at that data.

#include "byte_reader.h"
#include "package_file.h"

#include <string>
#include <vector>

enum PropertyType : int {
    PropByte = 1,
    PropInt = 2,
    PropBool = 3,
    PropFloat = 4,
    PropObject = 5,
    PropName = 6,
    PropStruct = 10,
};

struct PropertyTag {
    std::string name;
    int type = 0;
    int arrayIndex = 0;
    bool boolValue = false; // a bool's value is in the tag itself
    std::size_t valueAt = 0;
    std::size_t size = 0;
};

class ObjectBody {
public:
    // Opens export i of file: reads up to its own data. reader() is failed
    // (and error() tells where) when the object does not fit its bytes.
    ObjectBody(const PackageFile& file, std::size_t exportIndex);

    ByteReader& reader() { return in_; }
    const std::vector<PropertyTag>& properties() const { return properties_; }
    PackageError error() const;

    const PropertyTag* property(const std::string& name) const;
    // A property's value, or fallback when it is absent or not of that type.
    int byteProperty(const std::string& name, int fallback) const;
    std::int32_t intProperty(const std::string& name, std::int32_t fallback) const;
    ObjectRef objectProperty(const std::string& name) const;
    bool boolProperty(const std::string& name) const;

    // A name index read from the object's data, checked against the name table.
    std::string name();
    // An object reference read from the object's data, checked against the tables.
    ObjectRef ref();

private:
    void readProperties();

    const PackageFile& file_;
    ByteReader in_;
    std::vector<PropertyTag> properties_;
};
