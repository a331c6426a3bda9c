// The selection screen's display-free half: the table of the lines a list shows (TXiSelection),
// the kinds of list, the filter settings of each kind kept for the process's life, the sizing as
// a pure function, and the state and rules of the one screen (TSelection): preparing a kind, the
// selection rule, the validation, the filters, the typed-text search. The screen
// (ui/screens/EcnSelection.h) only draws this state and forwards its events; the lists themselves
// come from the providers registered as hooks (ListesSelection.h).
//
// Main thread only. One TSelection exists for the process (Selection()).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

// Every kind of list of the selection screen; this server requests five of them
// (SelectionMatieres, SelectionProfesseurs, SelectionGroupes, SelectionClasses,
// SelectionCorrespondanceCahierTexte); the others have no lines here.
QV_ENUMERATION(TypeGenreSelection, SelectionSimple, SelectionExamenScolaire, SelectionFiliere, SelectionGenreFiliere,
               SelectionMatieres, SelectionMetaMatieres, SelectionSousMatieres, SelectionProfesseurs,
               SelectionProfCreationService, SelectionProfPrincipal, SelectionProfReferent, SelectionCoEnseignant,
               SelectionGroupes, SelectionClasses, SelectionClassesPourProfPrinc, SelectionGroupesOuClasses,
               SelectionEleves, SelectionEntreprises, SelectionElevesTries, SelectionServices, SelectionPeriodes,
               SelectionMultiPeriodes, SelectionPeriodesActives, SelectionMultiPeriodesActives,
               SelectionServicesDevoir, SelectionSousServicesDevoir, SelectionFamilles, SelectionLettreType,
               SelectionSMSType, SelectionMotifDAbsence, SelectionMotifDeRetard, SelectionRegimeEleve,
               SelectionCorrespondance, SelectionOrientation, SelectionPersonnel, SelectionPersonnelPourSanction,
               SelectionSpecialite, SelectionOptionOrientation, SelectionAvisOrientation, SelectionNatureOrientation,
               SelectionCycleOrientation, SelectionSecteurDActivite, SelectionEtablissementAccueil,
               SelectionAutorisationProfesseur, SelectionAutorisationPersonnel, SelectionResponsable,
               SelectionPeriodesDevoirs, SelectionNatureSanction, SelectionNaturePunition, SelectionInternetCategorie,
               SelectionCategorieLettreTypeDeCourrierEnCreation, SelectionCategorieLettreTypeDeCourrierEleve,
               SelectionCategorieLettreTypeDeCourrierResponsable, SelectionCategorieLettreTypeDeCourrierProfesseur,
               SelectionCategorieLettreTypeDeCourrierMaitreDeStage, SelectionCategorieLettreTypeDeCourrierPersonnel,
               SelectionCategorieLettreTypeDeCourrierIPR, SelectionCorrespondanceCahierTexte, SelectionDisciplines,
               SelectionDisciplineProfesseur, SelectionElevesDeClasseCourante, SelectionElevesDeGroupeCourant,
               SelectionLibelleHeureAvecLimite, SelectionMention, SelectionMatiereA2Brevet,
               SelectionEvaluationA2Brevet, SelectionEvaluationB2IBrevet, SelectionEvaluationA2LangueRegionale,
               SelectionAvisBrevet, SelectionMatiereA2, SelectionMatiereCandisup, SelectionPilierDeCompetence,
               SelectionEvaluationCompetence, SelectionEtatAttestation, SelectionServicePourPilierLVEA2,
               SelectionEquipePedagogique, SelectionEquipePedagogiqueTOUSProfesseurs, SelectionTypeB2I,
               SelectionEquipePedagogiqueGroupe, SelectionGenreFonctionPersonnel)
inline constexpr Integer cNombreGenresSelection = 80;

// One line of a list.
#define QV_CHAMPS_TypeSelection(C)          \
  C(Boolean, EstLibre)                      \
  C(Boolean, EstDispo)                      \
  C(Boolean, EstExtrait)                    \
  C(Boolean, EstSelectionne)                \
  C(Boolean, EstModifiable)                 \
  C(Boolean, EstTitre)                      \
  C(Boolean, EstDansLeGroupe)               \
  C(Cardinal, NumeroPointeur)               \
  C(TypeGenreSelection, GenreSelection)     \
  C(Integer, ChampInteger)                  \
  C(Integer, ValeurTriSelection)            \
  C(String, ChaineTri1)                     \
  C(String, ChaineTri2)                     \
  C(Integer, NbLigne)
QV_ENREGISTREMENT(TypeSelection)

class TXiSelection : public TXi<TypeSelection> {
 public:
  TXiSelection();
  // Extracted lines first, then the provider's order value, the two texts (French, case
  // ignored), the item (unique): the order of the rows.
  TIndexComparaison<TypeSelection>* FIndexAffichage;
  TIndexComparaison<TypeSelection>* FIndexPointeur;
  TIndexComparaison<TypeSelection>* FIndexValeurTri;
  TIndexComparaison<TypeSelection>* FIndexSelectionne;
};

// The filter settings of a kind: whether each box (or list) shows, and its state.
struct TOptionsSelection {
  bool AvecFiltreExtrait = false, FiltreExtrait = false;
  bool AvecChoixClasseGroupe = false, ChoixGroupe = false;
  bool AvecFiltreTousProfs = false, FiltreTousProfs = false;
  bool AvecFiltreToutesMatieres = false, FiltreToutesMatieres = false;
  bool AvecFiltreClassesSansPP = false, FiltreClassesSansPP = false;
};
// The settings of a kind, kept from one use to the next for the process's life.
TOptionsSelection& OptionsSelection(TypeGenreSelection AGenre);
// Every kind back to its start values (the process's start; tests).
void ReinitialiserOptionsSelection();

// What the sizing reads of the screen, the list and the monitor (pixels).
struct TMesuresSelection {
  Integer NombreLignes = 0;
  Integer HauteurLigne = 17;
  bool PanelVisible = false;
  Integer HauteurPanel = 0;
  Integer HauteurPanelBoutons = 0;
  bool NouveauVisible = false;
  Integer HauteurNouveau = 0;
  bool AvecFenetrePrincipale = false;
  Integer HauteurFenetrePrincipale = 0;
  Integer HautMoniteur = 0, HauteurMoniteur = 0;  // the main window's monitor
  Integer HautEcran = 0;                          // the screen's top
  std::vector<Integer> LargeursColonnes;
  bool PremierFiltreOuListeVisible = false;       // the first box or the classes-or-groups list
  Integer LargeurValider = 0, LargeurAnnuler = 0;
};
struct TTailleSelection {
  Integer HauteurClient = 0, LargeurClient = 0;
  Integer HauteurListe = 0;
  std::vector<Integer> LargeursColonnes;  // the last one widened to reach 200 when asked
  Integer HauteurMaximale = 0;            // the largest height the screen may take
};
TTailleSelection CalculerTailleSelection(const TMesuresSelection& AMesures);

// The texts of the three check boxes for a kind (first, second, third).
struct TTextesFiltresSelection {
  String Extrait = u"Uniquement les extraits";
  String ToutesLesMatieres = u"Toutes les matières";
  String TousLesProfs = u"Tous les professeurs";
};
TTextesFiltresSelection TextesFiltresSelection(TypeGenreSelection AGenre);

// The hooks of the list providers: the typed-text search chosen for a kind, and the table filled.
using TRechercheSelection = std::function<Integer(StringView ATexte)>;
using TChoixRechercheSelection = void (*)(TypeGenreSelection AGenre);
using TRemplissageListeSelection = void (*)(TypeGenreSelection AGenre);

inline constexpr Integer cResultatSelectionOK = 1;
inline constexpr Integer cResultatSelectionAnnuler = 2;
inline constexpr const char16_t* cMessageSelectionVide = u"Pas d'élément correspondant à la sélection";
inline constexpr const char16_t* cMessageSelectionEnCours = u"Sélection en cours";

class TSelection {
 public:
  // The providers' hooks (ListesSelection.h registers them).
  TChoixRechercheSelection ChoisirRechercheSelection = nullptr;
  TRemplissageListeSelection RemplirListeSelection = nullptr;
  // Runs the filling (the screen wraps it in its wait window "Sélection en cours"); plain call
  // when unset.
  std::function<void(const std::function<void()>& ARemplir)> AttenteRemplissage;

  // Prepares the screen for a kind: the table recreated empty, the kind's search chosen, the
  // table filled (not for kind 0), "Valider" disabled.
  void PreparerSelection(TypeGenreSelection AGenre, bool AModale, bool AAvecNouveau, bool AAvecAucun);

  TXiSelection* Table() const noexcept { return FTable.get(); }
  TypeGenreSelection Genre() const noexcept { return FGenre; }
  TOptionsSelection& Options() const { return OptionsSelection(FGenre); }
  bool Modale() const noexcept { return FModale; }
  bool AvecAucun() const noexcept { return FAvecAucun; }
  bool AvecNouveau() const noexcept { return FAvecNouveau; }
  // Still set after a filling that added nothing (the providers clear it).
  bool ListeVide = true;
  // Set by a caller so that showing the screen leaves "Valider" as the selection rule set it.
  bool GarderValider = false;
  bool ValiderActif = false;
  bool ValiderParDefaut = false;
  // The search routine of the kind shown (kept from the kind before when the provider sets none).
  TRechercheSelection Recherche;
  // The check of a validation (none: always accepted).
  std::function<bool()> Validation;

  // The rows of the list: the extracted lines.
  Integer NombreLignesExtraites() const;
  // The line of a row (from 1), 0 outside; the row of a line, 0 when it is not shown.
  Cardinal LigneDeRang(Integer ARang) const;
  Integer RangDeLigne(Cardinal ALigne) const;
  // The row of the first line of that item or, when none, of the next item's line; 0 when none.
  Integer RangDePointeur(Cardinal APointeur) const;

  // Whether the run ends at once for want of lines: no row, and (for subjects, teachers, groups
  // and classes) nothing added while filling or their table holding one record; never for the
  // course list. AEnTables: the number of records of the kind's table.
  bool ListeAbsente(Integer AEnTables) const;

  // The selection rule, given the selected rows (from 1, ascending): the first becomes the
  // current line; the rows that stay selected are answered. "Valider" enabled as the rule says.
  std::vector<Integer> SurSelection(const std::vector<Integer>& ARangs);
  // The list asks to modify a row (a click in modification mode, Enter): whether "Valider" is
  // enabled; when it is, the result becomes OK.
  bool SurRequeteModification();
  // "Valider" clicked: whether the screen hides (modal, no check, or the check accepts).
  bool SurValider();
  // The screen lost the focus: the result becomes Cancel unless one is set.
  void SurDesactivation(bool ACtrlEnfonce);
  // Typed text: the search routine's answer, -1 without one.
  Integer SurParseur(StringView ATexte) const;
  // A filter box clicked (0 first, 1 second, 2 third): its state stored for the kind, the table
  // refilled, "Valider" disabled.
  void ChangerFiltre(Integer ABoite, bool AEtat);

  // The modal result: 0 while running, 1 OK, 2 Cancel.
  Integer ResultatModal = 0;
  bool CtrlEnfonce = false;

 private:
  void Remplir();

  std::unique_ptr<TXiSelection> FTable = std::make_unique<TXiSelection>();
  TypeGenreSelection FGenre = SelectionSimple;
  bool FModale = false, FAvecNouveau = false, FAvecAucun = false;
};

// The one selection state of the process.
TSelection& Selection();

}  // namespace qv
