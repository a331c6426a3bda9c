// The homework book of the current base: the wrappers of IServiceCahierDeTexte that the timetable
// import and the administration code call (each answers false when the service raises or there is
// no current base), the walk over the entries, the load's clean-up of the entries without course,
// and the carry-over of entries onto the courses that hold their weeks after the timetable has
// been imported again. Every change goes through the service, so that it becomes an ordinary
// modification command.
#pragma once

#include <functional>
#include <memory>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/Version.h"
#include "core/serial/AssociationCardinalCardinal.h"
#include "school/tables/teaching/TableDor_Cours.h"

namespace qv {

class TNetBase;

// The timetable's questions that the carry-over asks. The default (TRequetesReportCahierDeTexte)
// answers them from the current base's tables and timetable queries; tests may put another.
class IRequetesReportCahierDeTexte {
 public:
  virtual ~IRequetesReportCahierDeTexte() = default;
  // The entries whose weeks meet ADomaine and whose course is cancelled or replaced by a
  // substitute over the entry's weeks, ascending.
  virtual TCardinalDynArray CahiersDeTexteDeCoursIndisponibles(const TypeDomaine& ADomaine) = 0;
  // The substitute courses of ACours whose substitution weeks meet ADomaine, in the links' order.
  virtual TCardinalDynArray SubstitutsDeCours(Cardinal ACours, const TypeDomaine& ADomaine) = 0;
  // The substitute is equivalent to the course it replaces over ADomaine.
  virtual bool EstSubstitutConforme(Cardinal ASubstitut, Cardinal ACours, const TypeDomaine& ADomaine) = 0;
  // The entries of courses without weeks, and the other entries lying outside their course's weeks.
  virtual TCardinalDynArray RechercheCahiersDeTextesAssociesADesCoursSansDomaine() = 0;
  // The course's first class and first group (0 when none), its teachers.
  virtual Cardinal ClasseDeCours(Cardinal ACours) = 0;
  virtual Cardinal GroupeDeCours(Cardinal ACours) = 0;
  virtual TCardinalDynArray ProfesseursDeCours(Cardinal ACours) = 0;
  // The courses of the class (else of the group) with the record's subject, duration, place and status.
  virtual TCardinalDynArray CoursSimilairesDeClasseOuGroupe(const TypeCours& ACours, Cardinal AClasse,
                                                            Cardinal AGroupe) = 0;
};

class TRequetesReportCahierDeTexte : public IRequetesReportCahierDeTexte {
 public:
  // Unavailable: cancelled (any of the four cancellation causes) or substituted.
  TCardinalDynArray CahiersDeTexteDeCoursIndisponibles(const TypeDomaine& ADomaine) override;
  TCardinalDynArray SubstitutsDeCours(Cardinal ACours, const TypeDomaine& ADomaine) override;
  // CoursAccepteSubstitution: the comparison is made with the course the substitute replaces.
  bool EstSubstitutConforme(Cardinal ASubstitut, Cardinal ACours, const TypeDomaine& ADomaine) override;
  TCardinalDynArray RechercheCahiersDeTextesAssociesADesCoursSansDomaine() override;
  Cardinal ClasseDeCours(Cardinal ACours) override;
  Cardinal GroupeDeCours(Cardinal ACours) override;
  TCardinalDynArray ProfesseursDeCours(Cardinal ACours) override;
  TCardinalDynArray CoursSimilairesDeClasseOuGroupe(const TypeCours& ACours, Cardinal AClasse,
                                                    Cardinal AGroupe) override;
};

// The queries the carry-over uses from now on; an empty one puts the default back.
void DefinirRequetesReportCahierDeTexte(std::shared_ptr<IRequetesReportCahierDeTexte> ARequetes);

// The wrappers: the service's operation of the same name in the current base.
bool CreerCahierDeTexte(Cardinal ANumeroCours, const TypeDomaine& ADomaine, Cardinal& ANumeroCree);
bool CopierCahierDeTexteSurCoursEtDomaine(Cardinal ANumeroCahier, Cardinal ANumeroCours, const TypeDomaine& ADomaine,
                                          Cardinal& ANumeroCree, bool AAvecVisa, bool AActualiserDateTAF,
                                          bool ACopierRelationTAFEleve);
bool ModifierCoursDeCahierDeTexte(Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCours);
bool ModifierPublicationDeCahierDeTexte(Cardinal ANumeroCahierDeTexte, bool APublie);
bool SupprimerCahierDeTexte(Cardinal ANumeroCahierDeTexte, bool ASuppressionFichierExterne);
// The same on the entries' current article (false without one); the deletion takes its external files.
bool ModifierCoursDuCahierDeTexteCourant(Cardinal ANumeroCours);
bool SupprimerCahierDeTexteCourant();
// True at once for no entry; otherwise SupprimerTableau going on past a failed entry, true unless
// it answers an error.
bool SupprimerCahiersDeTexte(const TCardinalDynArray& ANumeros, bool ASuppressionFichierExterne);

// The entry of that course for exactly those weeks made the entries' current article: whether found.
bool AccederCahierDeTexteDeCoursEtDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine);
// Each entry made current in number order (the next one taken before the call, so that the
// visited one may go) until AFonction answers non-zero; the cursor put back; the last answer.
Integer ParcourirCahiersDeTexte(const std::function<Integer(void* AData)>& AFonction, void* AData);
// The pairs (course, entry) of the entries with a course whose weeks do not meet the course's.
void CahiersDeTexteHorsDomaineDeCours(TMultiAssociationCardinalCardinal& AAssociation);

class TCahierDeTexte {
 public:
  // The entry exists and no entry-element relation points to it (a visa alone is no data).
  static bool NaAucunesDonnees(Cardinal ANumero);
};

// The entries whose course is 0, in number order, each deleted with its external files in a
// nested level of its own and journalled (the table, its ident, the reason), once a copy of
// ANetBase's file as read exists beside it (none deleted when it cannot be made): how many went.
Integer SupprimerCahiersDeTexteSansCours(TNetBase* ANetBase, const TypeVersion& AVersionLue);
// After a load: for a base written by an older version (EB_Conversion among its state bits), the
// entries without course deleted; how many went.
Integer TraitementCahierDeTexteApresChargement(TNetBase& ABase, const TypeVersion& AVersionLue);
// Installs it as the work of its correction step.
void InstallerTraitementApresChargementCahierDeTexte();

class TTraitementCahierDeTexte {
 public:
  // The entries of the courses cancelled or substituted over weeks of ADomaineImport copied, with
  // their own weeks, onto their first substitute when it is equivalent and meets their weeks; the
  // entries copied then deleted, their external files kept.
  static void ReportAutomatiqueDeCDTSurCoursAnnulesParSalleApreImportKRT(const TypeDomaine& ADomaineImport);
  // The entries of normal courses left without their weeks copied, each once, onto the first
  // other similar normal course of the same period sharing a teacher whose weeks meet theirs; the
  // entries copied then deleted, their external files kept. ADomaineImport plays no part.
  static void ReportAutomatiqueDeCDTDeCoursNormalAyantChangeDeSalleApreImportKRT(const TypeDomaine& ADomaineImport);
};

}  // namespace qv
