// The type descriptor of a date interval (core/base/Type_IntervalDatetime.h), so that an array of
// intervals (TIntervalDatetimeDynArray) travels as a service parameter: a record of its two
// date-times, DateDebut then DateFin.
#pragma once

#include <cstddef>

#include "core/base/Type_IntervalDatetime.h"
#include "core/objets/Enregistrement.h"

namespace qv {

inline const TInfoType* InfoTypeDe(TypeIntervalDatetime*) {
  using TSoi = TypeIntervalDatetime;
  static const TInfoType LInfo = detail::AvecCycleDeVie<TSoi>(detail::InfoTypeEnregistrement(
      u"TypeIntervalDatetime", static_cast<Integer>(sizeof(TSoi)),
      {{u"DateDebut", detail::InfoTypeChamp<TDateTime>(), offsetof(TSoi, DateDebut)},
       {u"DateFin", detail::InfoTypeChamp<TDateTime>(), offsetof(TSoi, DateFin)}},
      false));
  return &LInfo;
}

}  // namespace qv
