// Where an entry of the older base journal came from (bases of this product below 20).
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeGenreProvenance, DepuisVeltrac, DepuisGEP, DepuisKrT, DepuisAncienFormat, DepuisAutre, DepuisZQ,
               DepuisSconet, DepuisStsWeb)

}  // namespace qv
