// The courses' stored layouts (stored name "COURS", table TXiCours, file ".COU" in this product's
// bases before 11 that are not a teacher edition), written by the build from
// school/tables/core/TableDor_Cours.schema:
//
//   PQV_KRT      V < 16          TNetCoursKRTAvant1600     92 bytes
//   PQV_KRT      16 <= V < 20    TNetCoursKRTAvantDorvan   93 bytes
//   PQV_VELTRAC  V < 11          TNetCoursVLTAvant11_0_0   84 bytes (aligned)
//   PQV_VELTRAC  11 <= V < 20    TNetCoursVLTAvant20_0_0  116 bytes
//   otherwise                    TNetCours                109 bytes
//
// The table appears at 20.0.0.0 in the shared format's bases, in every version otherwise.
//
// TypeNetCours (109 bytes, packed): 0 Ident  4 IdentKRT  8 StatutCours  9 ChoixSemaine
//   10 DomaineCours  18 DomainePotentiel  26 DomaineAppel  34 DomaineAppelSaisieProf  42 Place
//   46 Duree  50 IdentLibelle  54 Etat  55 Periode  56 RaisonEchec  57 ModeRepartition
//   58 ModeRepartitionReel  59 Parente  60 IdentifiantCours  64 ModaliteDElection
//   65 AvecInterClasse  66 InfosCours (2)  68 DerniereModif  76 Fractionnable  77 IdentMatiere
//   81 IdentSite  85 IdentPonderation  89 IdentAlternance  93 IdentModalite  97 IdentCalendrier
//   101 CoursFilsVolatiles  102 StatusExportationVelTrac  103 StatutExportationSTSWEB
//   104 CoEnseignement  105 PersonnaliseForce  106 ImpressionMonoBloc  107 ImpressionSeancesProfs
//   108 VerrouJaune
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
#include "school/tables/core/TableDor_Cours.enregistrement.h"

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
