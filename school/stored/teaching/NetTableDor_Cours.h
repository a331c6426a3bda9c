// The courses' stored layouts (stored name "COURS", table TXiCours, file ".COU" in this product's
// bases before 11 that are not a teacher edition), written by the build from
// school/tables/teaching/TableDor_Cours.schema (its generated NetTableDor_Cours.schema.h lists the
// layouts with their sizes and offsets).
//
// The table appears at 20.0.0.0 in the shared format's bases, in every version otherwise.
//
// Subject, weighting, alternation and modality are required; site, calendar and label may be 0.
// The father course is not stored: once an article is read, a course that is not a child is its
// own father and a child takes the father the course relations in memory give it; before a
// creation or a modification is recorded, a course without a father gets it. Both write straight
// to the table (no command), and both raise the table's counter of course identifiers.
//
// The timetabling product's older courses record, for a council course, its president with the
// converter "C_Cvt_PresidentConseilKRTAvantDorvan" when the base has one. This product's older
// courses held their class, group and room label inline: they are kept under the course's ident
// and linked through the conversion services once the whole base is read.
#pragma once

#include <map>

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_Cours.enregistrement.h"

namespace qv {
// The built-in alternation, site, room, weighting and modality this product's older courses
// need, made once their table is read.
void InitialiserReferencesCoursVlt(TBaseXi* ABase);
}  // namespace qv

#include "school/stored/teaching/NetTableDor_Cours.schema.h"

namespace qv {

inline constexpr const char16_t* CNomConversionRessourcesCoursVLT = u"ConversionRessourcesCoursVLTAvantDorva";

// Chooses the layout and registers the table; for this product's bases before 20, registers the
// converter of the courses' resources.
class TInstanciateurCours : public TInstanciateurCours_Base {
 public:
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

// The class, group and room label of this product's older courses, by stored course ident; once
// the whole base is read, each course found gets its links through the conversion services, each
// failure journalled and passed over.
class TConvertisseurCoursVLTAvantDorvan : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  struct TypeRessourcesCoursVLTLues {
    Cardinal NoClasse = 0;
    Cardinal NoGroupe = 0;
    String LibelleSalle;
  };

  explicit TConvertisseurCoursVLTAvantDorvan(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void AjouterRessources(Cardinal AIdentCours, Cardinal AClasse, Cardinal AGroupe, const String& ALibelleSalle);
  const std::map<Cardinal, TypeRessourcesCoursVLTLues>& Ressources() const { return FRessources; }
  void TraiterPostLecture() override;

 private:
  TBaseXi* FBase;
  std::map<Cardinal, TypeRessourcesCoursVLTLues> FRessources;
};

// After course N was read: its father and the identifier counter (see above).
void CompleterCoursLu(TBaseXi* ABase, Cardinal ANumero);
// Before the change of course N is recorded: the identifier counter, and its father when it has
// none.
void MettreAJourCoursPere(TBaseXi* ABase, Cardinal ANumero);

}  // namespace qv
