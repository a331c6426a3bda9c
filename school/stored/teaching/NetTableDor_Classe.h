// The classes' stored layouts (stored name "CLASSE", table TXiClasse, file ".CLA"), their
// instantiator, the manager of the built-in empty class and the council dates' converter of this
// product's bases before 20. The layouts, their choice by version and edition and the table's
// appearance by product are written by the build from school/tables/teaching/TableDor_Classe.schema
// (its generated NetTableDor_Classe.schema.h lists the layouts with their sizes and offsets).
//
// The level and the report template are required on a change and on saving, but for the empty
// class; a new or read class is visible and not extracted post-bac.
//
// This product's older classes get a constraints record of the defaults and hand their council
// dates to "C_Cvt_ClasseVLTDateConseils"; below 12 a class that had left becomes a history class
// ("SeparationClasseHistoriqueVLT" keeps its old ident). The timetabling product's classes below
// 16 make their constraints record from the timetable constraints they held. Before this
// product's three layouts below 12 are read, the base establishments' built-in articles are
// made (PreparerLectureClassesVLT); before the timetabling product's, the report templates'
// (PreparerLectureClassesKRT).
#pragma once

#include <vector>

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_Classe.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Classe.schema.h"

namespace qv {

inline constexpr const char16_t* CNomConvertisseurClasseDateConseils = u"C_Cvt_ClasseVLTDateConseils";

// One council date of an older class: the class's ident, the rank of its grading period (0 to 2
// the terms, 3 and 4 the semesters, 5 the year) and the date.
struct TypeDateConseilClasse {
  Cardinal IdentClasse = 0;
  Integer RangPeriode = 0;
  TDateTime Date = 0;
  friend bool operator==(const TypeDateConseilClasse&, const TypeDateConseilClasse&) = default;
};

// "C_Cvt_ClasseVLTDateConseils": the council dates of this product's classes before 20. Each
// class adds its three stored dates D0, D1, D2 by its notation kind (terms: D1, D2, D0 at ranks
// 0 to 2; semesters: D1, D2 at 3 and 4; year: D0 at 5; none otherwise). Once the base is read,
// each entry sets the council date of the class's relation to the grading period of its rank;
// an entry whose class, period or relation is missing is skipped.
class TConvertisseurClasseVLTDateConseils : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  explicit TConvertisseurClasseVLTDateConseils(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void Ajouter(Cardinal AIdentClasse, TypeGenreNotation AGenre, const std::array<TDateTime, 3>& ADates);
  const std::vector<TypeDateConseilClasse>& Entrees() const noexcept { return FEntrees; }
  void TraiterPostLecture() override;

 private:
  TBaseXi* FBase;
  std::vector<TypeDateConseilClasse> FEntrees;
};

// The built-in empty class: found by its origin, else by its empty name (which then takes the
// origin, not on a read-only base), else created (not on a read-only base) with its
// constraints record, once the base has the main establishment and the standard report
// template that every class requires; its number (0 when none) becomes the classes table's
// empty class. A failure is journalled.
class TGestionnaireArticlesInitiauxClasse : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
};

class TInstanciateurClasse : public TInstanciateurClasse_Base {
 public:
  // Registers "CLASSE" in the layout of the base's version (none for the shared format's bases
  // before 20), the converters of this product's older bases, and the empty class's manager.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
