// Installs the shipped content (presets, help pages, graph backgrounds) into a new installation folder,
// and the help that an older installation lacks.
#pragma once

#include <QString>

namespace halvex {

// Where the program carries its shipped content: the compiled-in resources, laid out like an installation.
inline constexpr const char* ShippedContentRoot = ":/shipped";

// The sub-folders that make a folder an installation.
inline constexpr const char* InstallationFolders[] = {"Presets", "Simulations", "Help Files"};

// A folder that holds none of the installation's sub-folders (or does not exist yet) is a new installation.
bool IsNewInstallation(const QString& folder);

// Creates the folder and its sub-folders and copies every file under `from` that is not there yet:
// nothing existing is ever overwritten. False when a folder or a file could not be made; what was
// made stays.
bool InstallShippedContent(const QString& folder, const QString& from = QString::fromLatin1(ShippedContentRoot));

// At start-up: a new installation receives all the shipped content; an existing one receives the shipped
// help files that it lacks ("Help Files" included), as a folder made by an older version does. Presets
// are not installed again: one that the user deleted stays deleted. Nothing existing is overwritten.
bool CompleteInstallation(const QString& folder, const QString& from = QString::fromLatin1(ShippedContentRoot));

}  // namespace halvex
