// The homework-book entries left without course by a timetable import, carried over to the new
// courses: the work table of the correspondence (one header row per teachers and subject, one row
// per emptied course, one row per entry), the operator's choice (the window, a file, or none),
// and the application of the choices through the homework book's services: an entry moved to its
// chosen course, merged into the entry that course already has for the same weeks, or deleted
// when no course was chosen. Nothing is applied unless the choice is validated.
//
// The nine wrappers of the lesson contents', document links' and homework items' services are
// guarded calls (school/services/core/AppelsServicesGardes.h), one nested level each; the web
// data entry uses them too.
//
// Main thread only; one table at a time.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.enregistrement.h"
#include "school/tables/teaching/TableDor_Cours.enregistrement.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.enregistrement.h"
#include "school/tables/timetable/TableDor_TravailAFaire.enregistrement.h"
#include "tables/Xi.h"

namespace qv {

#define QV_CHAMPS_TypeCorrespondanceCahierTexte(C) \
  C(Cardinal, NumeroCahierTexte)                   \
  C(Cardinal, NumeroAncienCours)                   \
  C(Cardinal, NumeroNouveauCours)                  \
  C(String, NomsProfesseur)                        \
  C(TCardinalDynArray, TableauProfs)               \
  C(Cardinal, NumeroMatiere)                       \
  C(Boolean, LigneDeCumul)                         \
  C(Boolean, LigneCoursCumul)                      \
  C(Boolean, Visible)                              \
  C(Boolean, CDTDeployer)
QV_ENREGISTREMENT(TypeCorrespondanceCahierTexte)

class TXiCorrespondanceCahierTexte : public TXi<TypeCorrespondanceCahierTexte> {
 public:
  TXiCorrespondanceCahierTexte();
  // The order in which the choices are applied.
  TIndexComparaison<TypeCorrespondanceCahierTexte>* FIndexCahier;
  TIndexComparaison<TypeCorrespondanceCahierTexte>* FIndexProfsMatiere;
  // A course row, then its entry rows.
  TIndexComparaison<TypeCorrespondanceCahierTexte>* FIndexAncienCours;
  // The list's order, the shown rows first.
  TIndexComparaison<TypeCorrespondanceCahierTexte>* FIndexAffichage;
  TIndexComparaison<TypeCorrespondanceCahierTexte>* FIndexNumeroCahier;

  // The rows shown (those before the first hidden one in display order).
  Integer NombreLignesVisibles() const;
  // The row of a list row (from 1 after the fixed rows), 0 outside.
  Cardinal LigneDeRang(Integer ARang) const;
  // The entry rows of an emptied course, in creation order.
  TCardinalDynArray LignesCahiersDeCours(Cardinal AAncienCours) const;
  static bool EstLigneCahier(const TypeCorrespondanceCahierTexte& L) { return !L.LigneDeCumul && !L.LigneCoursCumul; }
};

// The table of the correspondence under way; nil outside one.
TXiCorrespondanceCahierTexte* TableCorrespondanceCahierTexte();

// What the correspondence asks of the timetable. The default answers from the current base's
// course relations and year grid; tests may put another.
class IRequetesCorrespondanceCahierTexte {
 public:
  virtual ~IRequetesCorrespondanceCahierTexte() = default;
  // The course's teachers (ascending), first class and first group (0 when none).
  virtual TCardinalDynArray ProfesseursDeCours(Cardinal ACours) = 0;
  virtual Cardinal ClasseDeCours(Cardinal ACours) = 0;
  virtual Cardinal GroupeDeCours(Cardinal ACours) = 0;
  // The display name of a teacher.
  virtual String NomProfesseur(Cardinal AProfesseur) = 0;
  // The teacher's courses taking place over those weeks (a course may come once per week).
  virtual TCardinalDynArray CoursDuProfesseurSurDomaine(Cardinal AProfesseur, const TypeDomaine& ADomaine) = 0;
  // The courses of the class (else of the group) with the course's subject, duration, place and status.
  virtual TCardinalDynArray CoursSimilairesDeClasseOuGroupe(const TypeCours& ACours, Cardinal AClasse,
                                                            Cardinal AGroupe) = 0;
  // The date of the course's place in that week; 0 when it cannot be had.
  virtual TDateTime DateDuCoursEnSemaine(const TypeCours& ACours, Integer ASemaine) = 0;
};
IRequetesCorrespondanceCahierTexte& RequetesCorrespondanceCahierTexte();
// An empty one puts the default back.
void DefinirRequetesCorrespondanceCahierTexte(std::shared_ptr<IRequetesCorrespondanceCahierTexte> ARequetes);

// The operator's choice over the table built: the new course of each entry (on its rows), then
// true to validate, false to cancel.
class IChoixCahiersDeTextes {
 public:
  virtual ~IChoixCahiersDeTextes() = default;
  virtual bool Choisir(TXiCorrespondanceCahierTexte& ATable) = 0;
};
// The choice used when none is given: the window once the windowed program installed it; else
// the default, which cancels and prints the entries left without course. The former one comes back.
std::shared_ptr<IChoixCahiersDeTextes> DefinirChoixCahiersDeTextes(std::shared_ptr<IChoixCahiersDeTextes> AChoix);

// The choice without window or file: cancelled, each entry left without course written to
// ASortie (one line each: the entry, its emptied course, teachers and subject).
class TChoixCahiersDeTextesParDefaut : public IChoixCahiersDeTextes {
 public:
  explicit TChoixCahiersDeTextesParDefaut(std::function<void(const String&)> ASortie = nullptr);
  bool Choisir(TXiCorrespondanceCahierTexte& ATable) override;

 private:
  std::function<void(const String&)> FSortie;
};

// One line of the choices' file "numéro du cahier;numéro du cours" (0: the entry is deleted).
struct TChoixCahierFichier {
  Cardinal Cahier = 0, Cours = 0;
  Integer Ligne = 0;
};
inline constexpr Integer cLongueurMaxLigneFichierCahiers = 256;
inline constexpr Integer cNombreMaxLignesFichierCahiers = 100000;
// The file read whole: false with AErreur naming the file and the line at the first fault (a
// line too long, not two numbers, an entry twice, too many lines, a file that cannot be read).
// Blank lines are skipped.
bool LireFichierCahiersDeTextes(const String& AChemin, std::vector<TChoixCahierFichier>& AChoix, String& AErreur);

// The choice read from a file: every entry of the table must have its line and every line name an
// entry of the table and an existing course (0 deletes); otherwise the file is refused whole, the
// error written to ASortie, and the correspondence cancelled. The file's choices answer the merge
// and deletion questions.
class TChoixCahiersDeTextesFichier : public IChoixCahiersDeTextes {
 public:
  TChoixCahiersDeTextesFichier(String AChemin, std::function<void(const String&)> ASortie = nullptr);
  bool Choisir(TXiCorrespondanceCahierTexte& ATable) override;
  const String& Erreur() const noexcept { return FErreur; }

 private:
  String FChemin, FErreur;
  std::function<void(const String&)> FSortie;
};

inline constexpr const char16_t* cMessageImportAnnule = u"L'import est annulé !";
inline constexpr const char16_t* cQuestionFusionCahiers =
    u"Ce cours est déjà lié à un cahier de textes. Ces 2 cahiers seront fusionnés. Voulez-vous continuer ?";
inline constexpr const char16_t* cQuestionSuppressionCahiers =
    u"Les cahiers de textes associés à aucun cours seront supprimés. Voulez-vous continuer?";

// Builds the table from the entries left without course, has the choice made (AChoix, else the
// one installed) when the table is not empty, and applies it when validated. False when the
// choice was cancelled (nothing changed in the base); true otherwise, also for an empty table.
bool AssocierCahiersDeTexteAuxNouveauxCours(const TCardinalDynArray& ACahiers, IChoixCahiersDeTextes* AChoix = nullptr);

// The steps, for the screen and the tests.
// The table freed, then built from the entries (rows added for readable entries and courses).
void ConstruireCorrespondanceCahierTexte(const TCardinalDynArray& ACahiers);
void LibererCorrespondanceCahierTexte();
// The choices applied in the order of the entries (the table is left as it is).
void AppliquerCorrespondanceCahierTexte();
// Course ANouveau chosen on the course row ALigne: the merge question asked through AQuestion
// when that course already has another entry for the same weeks (false keeps the former choice);
// then every row of that emptied course takes it. Whether it was taken.
bool ChoisirNouveauCours(Cardinal ALigne, Cardinal ANouveau, const std::function<bool(const String&)>& AQuestion);
// A course row folded or unfolded (its entry rows shown or hidden); nothing on another row.
void DeployerLigne(Cardinal ALigne);
// Some row other than a header has no course chosen (the deletion question is then asked).
bool AuMoinsUneLigneSansCours();
// Entry A merged into entry B (nothing when either is 0): its lesson contents and homework items
// created in B with their documents' links moved to them, then A deleted.
void FusionnerCahiersDeTexte(Cardinal ACahierA, Cardinal ACahierB);
// The entry of that course for exactly those weeks; 0 when none.
Cardinal CahierDeTexteDeCoursEtDomaine(Cardinal ACours, const TypeDomaine& ADomaine);

// Values read from the current row by the course list.
Cardinal ClasseDuCoursAncien();
Cardinal GroupeDuCoursAncien();
TDateTime DateDuCoursDansCahierDeTexte(Cardinal ACours);
TDateTime DateDuCoursAncienDansDomaine(const TypeDomaine& ADomaine);
Cardinal CoursProposeParDefaut();
// The entry of the current row (its weeks); whether it could be read.
bool DomaineDuCahierCourant(TypeDomaine& ADomaine);

// The wrappers: the service's operation in the current base, false when it raises.
bool CreerContenuDeCahierDeTexte(Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCategorie, const String& ATitre,
                                 const String& ALibelle, Cardinal& ANumeroCree);
bool ModifierContenuDeCours(Cardinal ANumeroContenuDeCours, const TypeContenuDeCours& AContenuDeCours);
bool SupprimerContenuDeCours(Cardinal ANumeroContenuDeCours, bool ASuppressionFichierExterne);
bool ModifierRelationDocumentJointTAF(Cardinal ANumeroRelation, const TypeRelationDocumentJointTAF& ARelation);
bool SupprimerRelationDocumentJointTAF(Cardinal ANumeroRelation, bool ASuppressionElementCDT);
bool CreerTravailAFaireDeCahierDeTexte(Cardinal ANumeroCahierDeTexte, TypeGenreTravailAFaire AGenre,
                                       const String& ALibelle, TDateTime ADate, Cardinal& ANumeroCree);
bool ModifierLibelleTravailAFaire(Cardinal ANumeroTravailAFaire, const String& ALibelle);
bool ModifierDateTravailAFaire(Cardinal ANumeroTravailAFaire, TDateTime ADate);
bool SupprimerTravailAFaire(Cardinal ANumeroTravailAFaire, bool ASuppressionFichierExterne);

}  // namespace qv
