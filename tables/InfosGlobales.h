// The process-wide registries that give, per type, the routine a table uses for its fields: the
// comparer, the serialiser and the text form (tables/BaseComparer.h, tables/BaseSerializer.h,
// tables/BaseStringRepr.h). Each answers, for a type descriptor, the routine the type declares
// (its DefaultComparer, DefaultSerializer or DefaultStringRepr) or else a default chosen by the
// kind of the type, and keeps the answer: the first request for a type decides, whatever size a
// later request gives.
//
// The registries are filled while field descriptions are built, which happens when tables are
// declared; they are read afterwards. A lock guards the dictionaries so that a description
// built on another thread never races them; no comparison goes through them.
#pragma once

#include <mutex>
#include <unordered_map>

#include "core/objets/InfoType.h"

namespace qv {

template <class T, T (*ACalculer)(const TInfoType* AInfos, Integer ASize)>
class TSingletonInfosGlobales {
 public:
  TSingletonInfosGlobales() = delete;

  // The routine for that type (none for a missing type or a type without one).
  static T GetInfo(const TInfoType* AInfos, Integer ASize) {
    if (!AInfos) return T{};
    TEtat& LEtat = Etat();
    std::lock_guard LVerrou(LEtat.FVerrou);
    const auto I = LEtat.FDictionnaire.find(AInfos);
    if (I != LEtat.FDictionnaire.end()) return I->second;
    const T LInfo = ACalculer(AInfos, ASize);
    LEtat.FDictionnaire.emplace(AInfos, LInfo);
    return LInfo;
  }

 private:
  struct TEtat {
    std::mutex FVerrou;
    std::unordered_map<const TInfoType*, T> FDictionnaire;
  };
  static TEtat& Etat() {
    static TEtat LEtat;
    return LEtat;
  }
};

}  // namespace qv
