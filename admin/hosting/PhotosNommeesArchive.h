// The photos of an archive in named mode (the next-year preparation's): the people of a school
// base with a photo file, each stored under "<surname>.<first name>.jpg" (a person without names
// gives "..jpg"), the list fixed from the tables before the archive is built.
#pragma once

#include <vector>

#include "admin/EmplacementAArchiver.h"

namespace qv {

class TBaseXiDor;

// For students, teachers and staff in turn, every person of the base in table order whose photo
// file (the base's photo queries: the kind's folder and the person's identifier) exists: the
// file and its new name (students: their surname and all their first names as displayed; the
// others: surname and first name).
std::vector<std::vector<TPhotoNommee>> PhotosNommeesDeLaBase(TBaseXiDor& ABase);
// The photo file reduced to the stored photos' bounds (233 × 300 pixels, 40,960 bytes) as JPEG
// bytes; empty when it cannot be read or reduced.
std::string PhotoReduite(const String& AFichier);
// The location put in named mode over that base.
void MettreEnModeNomme(TEmplacementAArchiver_Photos& AEmplacement, TBaseXiDor& ABase);

}  // namespace qv
