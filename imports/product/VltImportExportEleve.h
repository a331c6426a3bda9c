// The student imports: each row of a delimited text becomes a student of the current school base
// (TImportEleve, table "Etudiants"), or files a student into groups (TImportGroupeEleve, table
// "GroupeElv").
//
// A student found by his exact key (surname, first name, birth date) is updated; one that only a
// weaker key recognises (the national number, or the names within the row's class) is "matched":
// the base is not changed for him, his data are staged in the matcher's correspondence base and
// his guardians held, until the matching screen settles him at the end of the import. Any other
// row creates a student in its class. Class and group changes of students of the base are not
// applied: they are proposed on the class-update screen at the end (imports/MAJClassePostImport.h).
//
// Every change goes through a guarded service call (false or 0 when refused, the row goes on);
// the calls into the correspondence base that fail are journalled and counted in the report's
// lines not processed correctly. A preview reads the rows and touches nothing.
//
// Main thread only; one import at a time (the class-update tables are process-wide).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/serial/AssociationCardinalCardinal.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "imports/bases/VltUtilitaireImportDonneesEleve.h"
#include "imports/engine/ImportExportChampsStd.h"
#include "core/base/Flux.h"
#include "imports/engine/ImportExportView.h"
#include "imports/product/UtilitaireDor_Import.h"
#include "imports/product/VltImportExportChamps.h"
#include "imports/product/VltImportExportTable.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

// The most groups one row may name: a row naming more files its student into none of them and
// counts as not processed correctly.
inline constexpr Integer cNombreMaxGroupesParLigne = 100;

// What the two student imports share: the group operations over a set of group numbers.
class TImportCustomEleve : public TImportVLT {
 protected:
  // The groups the row's list names, each found or created by name (one "Groupe" creation each);
  // a failed lookup drops its group. False, nothing looked up and the fact journalled, when the
  // list names more than cNombreMaxGroupesParLigne.
  Boolean LireGroupes(const TChampImportListe& AChamp, TypeEnsembleCardinal& AGroupes);
  // The student added to every group at once for the whole school year; one "GroupeElv"
  // creation per group when the call went through.
  void AffecterGroupesNouvelEleve(const TypeEnsembleCardinal& AGroupes, Cardinal ANumeroEleve);
  // The groups to join and to leave (AGroupes against his groups over the school year) proposed
  // on the class-update screen; True when a difference remains.
  Boolean EnregistrerChangementsGroupes(const TypeEnsembleCardinal& AGroupes, Cardinal ANumeroEleve,
                                        TDateTime ADateReference);
};

class TImportEleve : public TImportCustomEleve {
 public:
  TImportEleve();
  ~TImportEleve() override;

  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur, TCorrespondanceImport& ACorresp) override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  // Always True.
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;
  // Frees what the import made, also when an exception ended it.
  void TerminerImport() override;

  static TListeViewImportExportChamps ConstruireListeViewChamps();
  static std::vector<TypeViewImportExportChampCategorie> ConstruireListeCategorie();

  // The workspace and CAS columns and guardian logins are offered (read when the fields are
  // declared).
  Boolean AvecLoginsENT() const { return FAvecLoginsENT; }

 private:
  enum TypeEtatEleve : Byte { eeExistant, eeNouveau, eeApparie };

  // Each item of the row that is mapped and filled, into FEleve, FRecCoordonnees and the
  // credentials (written at once unless matched); True when a detail other than the logins
  // changed.
  Boolean MettreAJourDetailsEleve(TCorrespondanceImport& ACorresp, Boolean AEstApparie, Cardinal ANumeroEleve);
  void ImporterResponsables(TCorrespondanceImport& ACorresp, Boolean AAutoriseCreation, Cardinal ANumeroEleve);
  void ImporterOptions(TCorrespondanceImport& ACorresp, Boolean AEstApparie, Cardinal ANumeroEleve,
                       Cardinal ANumeroEleveCorrespondance);
  void EnregistrerChangementClasse(Cardinal ANumeroEleve, Cardinal AAncienneClasse, Boolean AClasseCreee,
                                   Cardinal ANouvelleClasse, TDateTime ADateReference);
  // The matched student staged in the correspondence base with his class, groups and contact;
  // his number there (0 when staging failed).
  Cardinal StockerEleveApparie(const TypeEnsembleCardinal& AGroupes, Cardinal ANumeroClasse, Boolean AAUneClasse,
                               TDateTime ADateReference);
  // AAppel in a level of its own of the correspondence base: a refusal is undone, journalled
  // (ALieu, the student's names) and marks the row as not processed correctly.
  template <class F>
  void AppelerCorrespondance(const char16_t* ALieu, F&& AAppel);
  void LibererImport();

  TChampImportString* FNom = nullptr;
  TChampImportString* FPrenom = nullptr;
  TChampImportString* FPrenom2 = nullptr;
  TChampImportString* FPrenom3 = nullptr;
  TChampImportDate* FDateNaiss = nullptr;
  TChampImportString* FClasse = nullptr;
  TChampImportListe* FGroupes = nullptr;
  TChampImportSexe* FSexe = nullptr;
  TChampImportString* FLieuNaiss = nullptr;
  TChampImportString* FNation = nullptr;
  TChampImportString* FNumNation = nullptr;
  TChampImportDate* FDateEntree = nullptr;
  TChampImportDate* FDateSortie = nullptr;
  TChampImportString* FDernierEtab = nullptr;
  TChampImportInteger* FAnneeEnCours = nullptr;
  TChampImportString* FFormation = nullptr;
  TChampImportBoolean* FRedouble = nullptr;
  TChampImportString* FRegimeEleve = nullptr;
  TChampImportString* FStatutEleve = nullptr;
  TChampImportEtatAttestationVLT* FASSR1 = nullptr;
  TChampImportEtatAttestationVLT* FASSR2 = nullptr;
  TChampImportEtatAttestationVLT* FPSC1 = nullptr;
  std::array<TChampImportString*, 12> FOptions{};
  TChampImportCoordonnees* FCoordonnees = nullptr;
  TChampImportString* FLogin = nullptr;
  TChampImportString* FLoginENT = nullptr;
  TChampImportString* FLoginCAS = nullptr;
  TChampImportString* FMdp = nullptr;
  TChampImportInteger* FAnneePrecedente = nullptr;
  TChampImportString* FDernFormation = nullptr;
  TChampImportString* FEtabPrec = nullptr;
  TChampImportString* FDernClasse = nullptr;
  // Legal guardians 1 and 2, then contacts 1 to 3.
  std::array<TChampImportResponsable*, 5> FResp{};

  std::unique_ptr<TImportDataEleves> FImportResponsableDesEleves;
  std::unique_ptr<TUtilitaireCorrespondanceEleve> FUtilitaireCorrespondanceEleve;
  TypeEleve FEleve{};
  // The student as stored when the row began with him.
  TypeEleve FEleveStocke{};
  TypeCoordonnees FRecCoordonnees{};
  TypeAuthentifiant FAuthentifiant{}, FAuthentifiantEnt{}, FAuthentifiantCAS{};
  Boolean FAvecLoginsENT = false;
  // A call of the row into the correspondence base failed.
  Boolean FLigneEnErreur = false;
  // This run made the class-update tables (and frees them).
  Boolean FTablesMAJCreees = false;
};

class TImportGroupeEleve : public TImportCustomEleve {
 public:
  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur, TCorrespondanceImport& ACorresp) override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;
  void TerminerImport() override;

  static TListeViewImportExportChamps ConstruireListeViewChamps();

 private:
  TChampImportString* FNom = nullptr;
  TChampImportString* FPrenom = nullptr;
  TChampImportDate* FDateNaiss = nullptr;
  TChampImportListe* FGroupes = nullptr;
  Boolean FTablesMAJCreees = false;
};

// ---- The matching screen ----------------------------------------------------------------------

// The screen that settles the matched students at the end of a student import ("Mise en
// correspondance des élèves"): given the matcher (modification and creation allowed), it applies
// the operator's choices and fills the association (imported student's candidate -> his number
// in the base after matching; 0 for none). True when it applied them. Installed by the window or
// the administration command; without one nothing is applied and the fact is journalled. The
// former one comes back.
using TAfficheurCorrespondanceEleve =
    std::function<Boolean(TUtilitaireCorrespondanceEleve& AUtilitaire, TAssociationCardinalCardinal& AAssociation)>;
TAfficheurCorrespondanceEleve DefinirAfficheurCorrespondanceEleve(TAfficheurCorrespondanceEleve AAfficheur);

// The answer of an operator who confirms every pair as the import made it: the matcher applies
// them (a confirmed pair updates the candidate, a rejected one creates a student) and each
// candidate is associated with the student he settled as. True.
Boolean AccepterToutesCorrespondancesEleve(TUtilitaireCorrespondanceEleve& AUtilitaire,
                                           TAssociationCardinalCardinal& AAssociation);
// One line per pair, in the screen's order: the imported surname, first name and birth date, then
// the base student he was matched with ("Martin Jean (01/02/2012) : Martin Jean").
TypeListeString DescriptionCorrespondancesEleve(const TUtilitaireCorrespondanceEleve& AUtilitaire);

}  // namespace qv
