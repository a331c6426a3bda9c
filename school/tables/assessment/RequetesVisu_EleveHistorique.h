// The past-year students' display texts: a past-year student's name in the name formats.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/Type_ModeNomEtPrenom.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiEleveHistorique;
struct TypeEleveHistorique;

class TRequetesVisuEleveHistorique : public TRequetesVisu {
 public:
  // The table is not owned.
  explicit TRequetesVisuEleveHistorique(TXiEleveHistorique* AEleves) : FEleves(AEleves) {}

  // The name in the format, untrimmed and without civility: empty for the formats with a
  // civility, the second and third first names and a value beyond the formats; the first first
  // name is the first name trimmed and cut before its first space.
  static String StrEleveHistorique(const TypeEleveHistorique& AEleve, TypeModeNomEtPrenom AFormat);
  // The same by number; empty for a missing student.
  String StrEleveHistoriqueNumero(Cardinal ANumero, TypeModeNomEtPrenom AFormat) const;

 private:
  TXiEleveHistorique* FEleves;
};

}  // namespace qv
