// Copy of the fields of one record into another of the same family by their names: the older
// stored layouts of the rights profiles name their flags as the current records do, so reading
// one copies every field of the same name and kind (nested records field by field) and leaves
// the others as they were (zero in a record the store cleared).
#pragma once

#include "core/objets/Enregistrement.h"

namespace qv {

// The fields of ASource (record type ATypeSource) copied into ADestination (ATypeDestination)
// by name: scalars of the same kind and size, nested records and fixed arrays of records of
// the same length recursively. Texts and arrays are
// left to the caller.
void CopierChampsParNom(const TInfoType* ATypeSource, const void* ASource, const TInfoType* ATypeDestination,
                        void* ADestination);

template <class TSource, class TDestination>
void CopierChampsParNom(const TSource& ASource, TDestination& ADestination) {
  CopierChampsParNom(InfoTypeDe(static_cast<TSource*>(nullptr)), &ASource,
                     InfoTypeDe(static_cast<TDestination*>(nullptr)), &ADestination);
}

}  // namespace qv
