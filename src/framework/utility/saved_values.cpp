/*
 * Each value builds its preferences key from a prefix for its type and its own name, then reads or
 * writes straight through; the structs cache nothing. Integers and floats use the plain
 * preferences, while booleans and lists go through the packed ones.
 */
#include "framework/utility/saved_values.h"

#include "engine/storage/prefs.h"
#include "framework/utility/packed_prefs.h"

namespace Quillmere::Internal {

namespace Prefs = Engine::Prefs;
namespace PackedPrefs = Framework::PackedPrefs;

// The type in the prefix keeps a bool and an int of the same name apart. Changing a prefix loses
// saved values just as renaming does.
std::string GlobalSavedBool::Key() const {
    return "GlobalPlayerPrefsBool_" + std::string(name);
}

bool GlobalSavedBool::Get() const {
    return PackedPrefs::GetBool(Key(), defaultValue);
}

void GlobalSavedBool::Set(bool value) const {
    PackedPrefs::SetBool(Key(), value);
}

std::string GlobalSavedInt::Key() const {
    return "GlobalPlayerPrefsInt_" + std::string(name);
}

// The default is handed over with each read and never written here, so a changed default applies
// from the next read.
int GlobalSavedInt::Get() const {
    return Prefs::GetInt(Key(), defaultValue);
}

void GlobalSavedInt::Set(int value) const {
    Prefs::SetInt(Key(), value);
}

std::string GlobalSavedFloat::Key() const {
    return "GlobalPlayerPrefsFloat_" + std::string(name);
}

float GlobalSavedFloat::Get() const {
    return Prefs::GetFloat(Key(), defaultValue);
}

void GlobalSavedFloat::Set(float value) const {
    Prefs::SetFloat(Key(), value);
}

std::string GlobalSavedListInt::Key() const {
    return "GlobalPlayerPrefsLIST<INT>_" + std::string(name);
}

std::vector<int> GlobalSavedListInt::Get() const {
    return PackedPrefs::GetIntArray(Key());
}

void GlobalSavedListInt::Set(const std::vector<int>& values) const {
    PackedPrefs::SetIntArray(Key(), values);
}

std::string GlobalSavedListString::Key() const {
    return "GlobalPlayerPrefsLIST<STRING>_" + std::string(name);
}

std::vector<std::string> GlobalSavedListString::Get() const {
    return PackedPrefs::GetStringArray(Key());
}

void GlobalSavedListString::Set(const std::vector<std::string>& values) const {
    PackedPrefs::SetStringArray(Key(), values);
}

}  // namespace Quillmere::Internal
