/*
 * Parses the front of an exported object and leaves the reader where the object's own data starts.
 * The constructor does this work in byte order: optional stack frame, then property tags until the
 * name None. The lookups search the collected tags and take integer, byte and reference values
 * from the file's bytes, so the PackageFile must outlive the ObjectBody. Bad data is recorded in
 * the reader, and error() turns the recorded position into a PackageError.
 */
#include "package_object.h"

#include "byte_order.h"
#include "no_case.h"

namespace {

constexpr std::uint32_t kFlagHasStack = 0x02000000;

// Positions count from the start of the file, not of the object, so a tag's valueAt can index
// file.bytes directly.
ByteReader exportReader(const PackageFile& file, std::size_t i)
{
    const PackageExport& entry = file.exports[i];
    ByteReader in(file.bytes.data(), entry.serialOffset, entry.serialOffset + entry.serialSize);
    // An object without bytes has nothing to decode: its table entry is at fault.
    if (entry.serialSize == 0)
        in.fail(entry.tableOffset);
    return in;
}

// The value size a tag's size code stands for; codes 5-7 read it.
std::size_t propertySize(ByteReader& in, int code)
{
    // Codes 0-4 index this table; the caller's mask keeps the code below 8.
    static const std::size_t fixed[] = {1, 2, 4, 12, 16};
    switch (code) {
    case 5:
        return in.u8();
    case 6:
        return in.u16();
    case 7:
        return in.u32();
    default:
        return fixed[code];
    }
}

// The top bits of the first byte give the length, high byte first: 0x05 is 5, 0x81 0x00 is 256,
// and 0xC0 or above starts a four-byte index.
int arrayIndex(ByteReader& in)
{
    const std::uint8_t first = in.u8();
    if ((first & 0x80) == 0)
        return first;
    if ((first & 0xC0) == 0x80)
        return ((first & 0x7F) << 8) | in.u8();
    const int b1 = in.u8();
    const int b2 = in.u8();
    const int b3 = in.u8();
    return ((first & 0x3F) << 24) | (b1 << 16) | (b2 << 8) | b3;
}

} // namespace

ObjectBody::ObjectBody(const PackageFile& file, std::size_t exportIndex)
    : file_(file), in_(exportReader(file, exportIndex))
{
    if (file.exports[exportIndex].flags & kFlagHasStack) {
        const ObjectRef node = ref();
        ref(); // the state node
        in_.skip(8 + 4); // probe mask, latent action
        if (node != 0)
            in_.compact();
    }
    readProperties();
}

void ObjectBody::readProperties()
{
    // Every tag takes at least two bytes, so the list ends with the bytes.
    while (in_.ok()) {
        PropertyTag tag;
        tag.name = name();
        if (!in_.ok() || equalsNoCase(tag.name, "None"))
            return;
        const std::size_t infoAt = in_.pos();
        const std::uint8_t info = in_.u8();
        // Info byte 0xA2 splits into type 2, size code 2 (four bytes) and the array bit set.
        tag.type = info & 0x0F;
        if (in_.ok() && tag.type == 0) {
            in_.fail(infoAt);
            return;
        }
        const bool arrayBit = (info & 0x80) != 0;
        if (tag.type == PropStruct)
            name(); // the struct's name
        tag.size = propertySize(in_, (info >> 4) & 0x07);
        // A bool's value is the tag's top bit: no bytes follow, whatever the size says.
        if (tag.type == PropBool) {
            tag.boolValue = arrayBit;
            tag.size = 0;
        }
        else if (arrayBit)
            tag.arrayIndex = arrayIndex(in_);
        tag.valueAt = in_.pos();
        // Skipping before storing keeps out a tag whose value runs past the object; the lookups
        // rely on that when they index file_.bytes.
        in_.skip(tag.size);
        if (in_.ok())
            properties_.push_back(std::move(tag));
    }
}

PackageError ObjectBody::error() const
{
    return in_.ok() ? PackageError{} : PackageError::damagedAt(in_.failedAt());
}

const PropertyTag* ObjectBody::property(const std::string& wanted) const
{
    // Only element 0 of an array property matches, and the first such tag wins.
    for (const PropertyTag& tag : properties_)
        if (tag.arrayIndex == 0 && equalsNoCase(tag.name, wanted))
            return &tag;
    return nullptr;
}

int ObjectBody::byteProperty(const std::string& wanted, int fallback) const
{
    const PropertyTag* tag = property(wanted);
    return tag && tag->type == PropByte && tag->size >= 1 ? file_.bytes[tag->valueAt] : fallback;
}

std::int32_t ObjectBody::intProperty(const std::string& wanted, std::int32_t fallback) const
{
    const PropertyTag* tag = property(wanted);
    return tag && tag->type == PropInt && tag->size >= 4
               ? static_cast<std::int32_t>(readU32LE(&file_.bytes[tag->valueAt]))
               : fallback;
}

ObjectRef ObjectBody::objectProperty(const std::string& wanted) const
{
    const PropertyTag* tag = property(wanted);
    if (!tag || tag->type != PropObject)
        return 0;
    // Bounded to this value, so a reference cannot be read on into the next tag.
    ByteReader value(file_.bytes.data(), tag->valueAt, tag->valueAt + tag->size);
    const ObjectRef ref = value.compact();
    return value.ok() && file_.refFits(ref) ? ref : 0;
}

bool ObjectBody::boolProperty(const std::string& wanted) const
{
    const PropertyTag* tag = property(wanted);
    return tag && tag->type == PropBool && tag->boolValue;
}

std::string ObjectBody::name()
{
    return file_.readName(in_);
}

// Returns 0 for a null reference and for a failure alike; only the reader's state tells them
// apart.
ObjectRef ObjectBody::ref()
{
    const std::size_t at = in_.pos();
    const ObjectRef value = in_.compact();
    if (!in_.ok())
        return 0;
    if (!file_.refFits(value)) {
        in_.fail(at);
        return 0;
    }
    return value;
}
