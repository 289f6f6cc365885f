// Saving: every file written whole somewhere before the old one is given up.

#include "file_error.h"
#include "file_io.h"
#include "native_files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kTemporaryMark = ".polyvane-save-";
constexpr std::size_t kShortNameLimit = 64;
constexpr int kTemporaryAttempts = 100;
// As many links as Linux follows in one path before it gives up.
constexpr int kLinkHops = 40;

std::string uniqueText()
{
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string text(6, ' ');
    for (char& c : text)
        c = kAlphabet[pick(rng)];
    return text;
}

// The file a path finally names, so that saving over a symbolic link writes
// the linked file and keeps the link; a dangling link names the file it
// would reach. False for a loop of links or a link that cannot be read.
bool writeTarget(const std::string& path, fs::path& target)
{
    fs::path current = fs::u8path(path);
    for (int hop = 0; hop <= kLinkHops; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec))) {
            // Named in its real folder, as the system finds it.
            const fs::path parent = current.parent_path();
            const fs::path folder = fs::canonical(parent.empty() ? fs::path(".") : parent, ec);
            target = ec ? current : folder / current.filename();
            return true;
        }
        const fs::path linked = fs::read_symlink(current, ec);
        if (ec)
            return false;
        current = linked.is_absolute() ? linked : current.parent_path() / linked;
    }
    return false;
}

// One file of a save, from its checks until it is in place or given up.
struct PendingFile {
    fs::path target;
    std::string name;
    std::unique_ptr<native::Folder> folder;
    bool exists = false;
    native::Stat old{};
    SaveRoute route = SaveRoute::Replaced;
    bool placed = false;
    bool renamed = false; // something in the folder changed name
    bool keepOld = false; // its old content could not be put back: what holds it stays

    // Replaced: the new content beside the target until it is renamed, and
    // the old file under another name while later files may still fail.
    std::string temporary;
    std::string aside;

    // InPlace: the open file, its old content, and a copy of that in the
    // user's temporary folder that outlives a save killed part-way.
    int fd = -1;
    std::vector<std::uint8_t> oldBytes;
    std::unique_ptr<native::Folder> copyFolder;
    std::string copy;

    PendingFile() = default;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile()
    {
        if (!temporary.empty())
            folder->remove(temporary);
        if (!aside.empty() && !keepOld)
            folder->remove(aside);
        if (fd >= 0)
            native::closeFd(fd);
        if (!copy.empty() && !keepOld)
            copyFolder->remove(copy);
        if (renamed)
            folder->sync();
    }

    // Where the old content was left when it could not be put back.
    std::string keptCopy() const
    {
        if (!keepOld)
            return {};
        return (route == SaveRoute::InPlace ? copyFolder->pathOf(copy) : folder->pathOf(aside)).u8string();
    }
};

// A new file of a unique name made from name in folder; -1 with errno set.
int createTemporary(const native::Folder& folder, const std::string& name, bool privateToUser, std::string& made)
{
    int fd = -1;
    // A clash with a leftover or a concurrent save only means another name.
    for (int attempt = 0; fd < 0 && attempt < kTemporaryAttempts; ++attempt) {
        made = temporaryNameFor(name, uniqueText());
        fd = folder.create(made, privateToUser);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        made.clear();
    return fd;
}

bool keepCopyInTemporaryFolder(PendingFile& file)
{
    std::error_code ec;
    const fs::path temporaryFolder = fs::temp_directory_path(ec);
    if (ec)
        return false;
    file.copyFolder = std::make_unique<native::Folder>(temporaryFolder);
    if (!file.copyFolder->usable())
        return false;
    // Private: the temporary folder is shared, the file may not be.
    const int fd = createTemporary(*file.copyFolder, file.name, true, file.copy);
    if (fd < 0)
        return false;
    const bool written = native::writeAllAndSync(fd, {{file.oldBytes.data(), file.oldBytes.size()}});
    return native::closeFd(fd) == 0 && written;
}

// The folder takes no new file, but the file in it may be written.
int prepareInPlace(PendingFile& file)
{
    file.route = SaveRoute::InPlace;
    if (!file.exists)
        return ErrOpenFailed;
    file.fd = native::openForRewriting(file.target);
    if (file.fd < 0 || !native::regularFile(file.fd))
        return ErrOpenFailed;
    if (!native::readWhole(file.fd, file.oldBytes))
        return ErrReadFailed;
    return keepCopyInTemporaryFolder(file) ? -1 : ErrNoSafeCopy;
}

// Everything short of putting the new content in place; a FileError code or -1.
int prepare(PendingFile& file, const FileBytes& bytes)
{
    if (!writeTarget(bytes.path, file.target))
        return ErrOpenFailed;
    file.name = file.target.filename().u8string();

    // An existing target must be a regular file the user may open for
    // writing, as a plain write would need; it is not changed by the test.
    file.exists = native::statPath(file.target, file.old);
    if (file.exists) {
        if (!native::isRegular(file.old))
            return ErrOpenFailed;
        const int probe = native::openExistingForWriting(file.target);
        if (probe < 0)
            return ErrOpenFailed;
        const bool regular = native::regularFile(probe);
        native::closeFd(probe);
        if (!regular)
            return ErrOpenFailed;
    } else if (errno != ENOENT) {
        return ErrOpenFailed;
    }

    file.folder = std::make_unique<native::Folder>(file.target.parent_path());
    if (!file.folder->usable())
        return prepareInPlace(file);
    const int fd = createTemporary(*file.folder, file.name, false, file.temporary);
    if (fd < 0)
        return native::permissionRefused(errno) ? prepareInPlace(file) : ErrOpenFailed;
    if (file.exists)
        native::copyOwnership(fd, file.old);
    const bool written = native::writeAllAndSync(fd, {{bytes.bytes, bytes.size}, bytes.tail});
    return native::closeFd(fd) == 0 && written ? -1 : ErrWriteFailed;
}

// Gives the file its old content again, after a failed or an undone place.
void putBack(PendingFile& file)
{
    if (file.route == SaveRoute::InPlace) {
        file.keepOld = !native::rewriteWhole(file.fd, {{file.oldBytes.data(), file.oldBytes.size()}});
    } else if (!file.aside.empty()) {
        file.keepOld = !file.folder->renameOver(file.aside, file.name);
        if (!file.keepOld)
            file.aside.clear();
    } else if (file.placed && !file.exists) {
        file.folder->remove(file.name);
    }
}

// Puts the new content in place; moveAside keeps the old file under another
// name for as long as files after it may fail.
bool place(PendingFile& file, const FileBytes& bytes, bool moveAside)
{
    if (file.route == SaveRoute::InPlace) {
        file.placed = native::rewriteWhole(file.fd, {{bytes.bytes, bytes.size}, bytes.tail});
    } else {
        if (moveAside && file.exists) {
            file.aside = temporaryNameFor(file.name, uniqueText());
            if (!file.folder->renameOver(file.name, file.aside)) {
                file.aside.clear();
                return false;
            }
            file.renamed = true;
        }
        file.placed = file.folder->renameOver(file.temporary, file.name);
        if (file.placed) {
            file.temporary.clear();
            file.renamed = true;
        }
    }
    if (!file.placed)
        putBack(file);
    return file.placed;
}

} // namespace

std::string temporaryNameFor(const std::string& name, const std::string& unique)
{
    const std::string suffix = kTemporaryMark + unique;
    const std::size_t limit = std::max(name.size(), kShortNameLimit);
    std::size_t keep = suffix.size() >= limit ? 0 : std::min(name.size(), limit - suffix.size());
    // Never split a UTF-8 character.
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return name.substr(0, keep) + suffix;
}

SaveResult saveFilesTogether(const std::vector<FileBytes>& files)
{
    SaveResult result;
    std::vector<PendingFile> pending(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        result.error = prepare(pending[i], files[i]);
        if (pending[i].route == SaveRoute::InPlace)
            result.route = SaveRoute::InPlace;
        if (result.error >= 0) {
            result.file = i;
            return result;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (place(pending[i], files[i], i + 1 < files.size()))
            continue;
        for (std::size_t undone = i; undone-- > 0;)
            putBack(pending[undone]);
        result.error = ErrWriteFailed;
        result.file = i;
        for (const PendingFile& file : pending)
            if (result.keptCopy.empty())
                result.keptCopy = file.keptCopy();
        return result;
    }
    return result;
}

SaveResult saveFileBytes(const std::string& path, const std::uint8_t* bytes, std::size_t size)
{
    return saveFilesTogether({{path, bytes, size}});
}
