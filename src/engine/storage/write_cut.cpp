/*
 * Puts a counting layer between SQLite and the system's own file layer, and ends the process when
 * the count meets an armed number. SQLite calls the functions here; each hands its work to the
 * real layer or the real file, and a write to a file passes through `Reach` first. `Install` must
 * run before the store is opened, since a file already open keeps the layer that it was opened
 * with. The count and the armed number are atomics shared by the whole process.
 */
#include "engine/storage/write_cut.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <stdexcept>

namespace Engine::WriteCut {
namespace {

std::atomic<int> counted = 0;
/// The count at which the process ends; 0 for none.
std::atomic<int> fatal = 0;

/// A file of SQLite's own, with the file of the system's layer after it in the same block.
struct CountedFile {
    // Must stay the first member: SQLite holds a pointer to this part, and `Real` casts that same
    // address back to the whole struct.
    sqlite3_file base;
    sqlite3_file* real;
};

// The first call must come before our own layer is registered, as `Install` sees to. Once ours is
// the default, `sqlite3_vfs_find(nullptr)` would give it back, and each call would go round to
// itself without end.
sqlite3_vfs* RealLayer() {
    static sqlite3_vfs* const real = sqlite3_vfs_find(nullptr);
    return real;
}

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<CountedFile*>(file)->real;
}

// Closes the system's file alone. The block that holds both files is SQLite's memory, so nothing
// is freed here.
int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // Comes before the real write, so the write that ends the process leaves nothing of itself in
    // the file, while those before it have been handed on in full.
    Reach();
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* held) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), held);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, mapped);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int remove) {
    return Real(file)->pMethods->xShmUnmap(Real(file), remove);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, pages);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

// Memory maps are left off (SQLite's default), so that every page reaches the file through a counted write.
const sqlite3_io_methods Methods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* counted = reinterpret_cast<CountedFile*>(file);
    // SQLite looks at this after a failed open, so it must be null until the real layer has shown
    // whether there is something to close.
    counted->base.pMethods = nullptr;
    // The real file starts right after our struct. The room for it is there because `Install` asks
    // for both sizes together in `szOsFile`.
    counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
    // The real layer gets itself as the first argument, not ours, because its functions may look
    // up their own data there.
    const int result = RealLayer()->xOpen(RealLayer(), name, counted->real, flags, outFlags);
    // SQLite closes a file whose open failed only if it was given methods.
    if (counted->real->pMethods) counted->base.pMethods = &Methods;
    return result;
}

int Delete(sqlite3_vfs*, const char* name, int sync) {
    return RealLayer()->xDelete(RealLayer(), name, sync);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return RealLayer()->xAccess(RealLayer(), name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return RealLayer()->xFullPathname(RealLayer(), name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return RealLayer()->xDlOpen(RealLayer(), name);
}
void DlError(sqlite3_vfs*, int size, char* message) {
    RealLayer()->xDlError(RealLayer(), size, message);
}
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
    return RealLayer()->xDlSym(RealLayer(), library, symbol);
}
void DlClose(sqlite3_vfs*, void* library) {
    RealLayer()->xDlClose(RealLayer(), library);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return RealLayer()->xRandomness(RealLayer(), size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return RealLayer()->xSleep(RealLayer(), microseconds);
}
int CurrentTime(sqlite3_vfs*, double* now) {
    return RealLayer()->xCurrentTime(RealLayer(), now);
}
int GetLastError(sqlite3_vfs*, int size, char* message) {
    return RealLayer()->xGetLastError(RealLayer(), size, message);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return RealLayer()->xCurrentTimeInt64(RealLayer(), now);
}

}  // namespace

void Install() {
    // Static because SQLite keeps the pointer that it is given and does not copy the struct, which
    // must therefore outlive every connection.
    static sqlite3_vfs layer = [] {
        sqlite3_vfs* real = RealLayer();
        if (!real) throw std::runtime_error("SQLite has no file layer to count the writes of");
        // `szOsFile` is what SQLite allocates for each open file: with 8-byte pointers our struct
        // takes 16 bytes, so a real file of 120 would make it 136. Version 2 of the struct ends
        // with `xCurrentTimeInt64`.
        return sqlite3_vfs{
            .iVersion = 2,
            .szOsFile = int(sizeof(CountedFile)) + real->szOsFile,
            .mxPathname = real->mxPathname,
            .zName = "counted",
            .xOpen = Open,
            .xDelete = Delete,
            .xAccess = Access,
            .xFullPathname = FullPathname,
            .xDlOpen = DlOpen,
            .xDlError = DlError,
            .xDlSym = DlSym,
            .xDlClose = DlClose,
            .xRandomness = Randomness,
            .xSleep = Sleep,
            .xCurrentTime = CurrentTime,
            .xGetLastError = GetLastError,
            .xCurrentTimeInt64 = CurrentTimeInt64,
        };
    }();
    // The 1 makes this the default layer, so a connection that names no layer goes through it.
    sqlite3_vfs_register(&layer, 1);
}

void Arm(int nth) {
    // Turns a number of writes from now into a place in the whole count. With 10 counted, `Arm(3)`
    // sets 13: writes 11 and 12 go through and the 13th ends the process. Zero works as off
    // because the count is raised before it is compared, and so starts at 1.
    fatal = nth > 0 ? counted + nth : 0;
}

int Count() {
    return counted;
}

void Reach() {
    // The increment and its result are one atomic step, so two threads cannot both take the fatal
    // number. `_exit` runs no destructors or exit handlers and flushes no buffers, so nothing gets
    // the chance to finish its work, as in a crash.
    if (++counted == fatal) _exit(ExitStatus);
}

}  // namespace Engine::WriteCut
