// The student matcher shared by the imports that bring students: for an imported student that
// no base student matches exactly, it finds the doubtful candidate (same national number, same
// national-export identifier in the principal establishment, or two elements of the identity in
// the class the import gives) and records the pair as a row for the operator to confirm.
//
// Rows are numbered from 1 in creation order; the screen addresses them by their line, their
// rank (from 1) in the index on imported name and first name (ignoring case, accents counting)
// then birth date.
#pragma once

#include <map>
#include <memory>

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/serial/AssociationCardinalCardinal.h"
#include "imports/bases/ImportEnCours.h"
#include "imports/bases/LignesImportKrT.h"
#include "imports/otherbase/TranslateurReference.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "store/InstanciateurBase.h"
#include "tables/BaseTransMemoire.h"
#include "tables/Xi.h"

namespace qv {

class TBaseXiVlt;
class TListeProxiesServicesInvocables;
class TNetBase;

// One pair to confirm.
#define QV_CHAMPS_TypeCorrespondanceEleve(C) \
  C(String, NomEleveImport)                  \
  C(String, PrenomEleveImport)               \
  C(TDateTime, DateNaisEleveImport)          \
  C(Cardinal, NumeroEleveVLT)                \
  C(Boolean, Correspond)
QV_ENREGISTREMENT(TypeCorrespondanceEleve)

// The rows, in memory.
class TXiCorrespondanceEleve : public TXi<TypeCorrespondanceEleve> {
 public:
  TXiCorrespondanceEleve();
  // Name and first name ignoring case (accents count), then birth date ascending; a comparison
  // limited to one or two fields stops after the name or the first name.
  TIndexComparaison<TypeCorrespondanceEleve>* FIndex;
};

// The kind of import.
enum TypeImport : Byte { tiSconet, tiAscii, tiKRT };

// The instantiator of the correspondence base: a school base and an auxiliary stored base of
// state 3 (being read, no command recorded), given the product's local services when its tables
// are emptied. It publishes nothing.
class TInstanciateurBaseCorrespondance : public TCustomInstanciateurBase {
 public:
  TInstanciateurBaseCorrespondance() : TCustomInstanciateurBase(false) {}
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override;
  void SurVidage(TNetBase* ANetBase) override;
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override { AInterlocuteur = {}; }
};

class TUtilitaireCorrespondanceEleve {
 public:
  // AInfosKRT is kept for a timetable import only; creation is allowed for a timetable import
  // bringing new students, modification for one updating them.
  // The correspondence base is made here under the first free base number above the served
  // base's; it is never published nor written.
  TUtilitaireCorrespondanceEleve(TBaseXiVlt* ABaseXiDest, TypeImport ATypeImport, TypeSetDonneeImportKRT AInfosKRT);
  // Unloads the correspondence base and frees its number, also when the matcher goes while an
  // exception unwinds staging or validation.
  ~TUtilitaireCorrespondanceEleve();
  TUtilitaireCorrespondanceEleve(const TUtilitaireCorrespondanceEleve&) = delete;
  TUtilitaireCorrespondanceEleve& operator=(const TUtilitaireCorrespondanceEleve&) = delete;

  // A new, empty table of rows (the former one freed).
  void OuvrirCorrespondanceEleve() { FTableCorrespondanceEleve = std::make_unique<TXiCorrespondanceEleve>(); }
  void FermerCorrespondanceEleve() { FTableCorrespondanceEleve.reset(); }

  // The searches: True when a row was recorded, its number in ANumeroCorrespondanceTrouve, and
  // the destination students' cursor placed on the candidate. An empty national number or an
  // identifier 0 is not searched.
  Boolean TrouverElevesDeMemeNumeroNational(const String& ANomEleve, const String& APrenomEleve, TDateTime ADateNaissance,
                                            const String& ANoNational, Cardinal& ANumeroCorrespondanceTrouve);
  Boolean TrouverElevesDeMemeNumeroNationalOuIdentSconet(const String& ANomEleve, const String& APrenomEleve,
                                                         TDateTime ADateNaissance, const String& ANoNational,
                                                         Cardinal AIdentSconet, Cardinal& ANumeroCorrespondanceTrouve);
  // The first student of the same name and first name, else of the same name (ignoring case and
  // accents) and birth date, is a candidate only when his class over the school year is
  // ANumeroClasse (not 0); when one was kept the cursor is placed on the row's candidate, or on
  // no student when his class differed.
  Boolean TrouverElevesAvec2ElementsDeLaCleUniqueEtClassesDiff(const String& ANomEleve, const String& APrenomEleve,
                                                               TDateTime ADateNaissance, Cardinal ANumeroClasse,
                                                               Cardinal& ANumeroCorrespondanceTrouve);

  // Rows. A line is a rank from 1 in the index.
  Cardinal AjouterCorresponanceEleve(const TypeCorrespondanceEleve& ACorrespondance);
  Integer NombreCorrespondanceEleve() const;
  // The empty record when there is no such line.
  TypeCorrespondanceEleve ContenuDeLigne(Cardinal ALigne) const;
  // 0 on any failure.
  Cardinal NumeroEleveVLTDeLigne(Cardinal ALigne) const;
  // Inverts Correspond; nothing when there is no such line.
  void ModifierCorrespondDeLigne(Cardinal ALigne);

  // Staging in the correspondence base: the record's references are already those of that
  // base. The student of the same name, first name and birth date there, else a new one; the
  // number of the last row recorded (and not yet staged) is paired with it, so that a student
  // met twice is staged once and both rows name him. 0 when the creation failed.
  Cardinal ChercherOuCreerEleveSurModele(TypeEleve AEleve, const TypeCoordonnees& ACoordonnees,
                                         const TypeAuthentifiant& AAuthentifiant,
                                         const TypeAuthentifiant& AAuthentifiantCAS,
                                         const TypeAuthentifiant& AAuthentifiantENT);
  Cardinal ChercherOuCreerEleveSansAuthentifiants(TypeEleve AEleve, const TypeCoordonnees& ACoordonnees);
  // A reference article of the destination: the article staged for it already; else the
  // article of the same key in the correspondence base (the table's unique index; a town by
  // its name, a reason for leaving, an origin or a status by its long label, an establishment by
  // its national number, else by its name among those without one; a medical file is always
  // made), else one created there through its service from the destination's record, its
  // references translated back. The pair is recorded in the translator. 0 for 0 and when the
  // creation fails; the given number when the destination has no such article. The national
  // import's training modules, statistical codes and staged students are found, never made (no
  // service creates them).
  Cardinal ChercherOuCreerEtablissementBase(Cardinal ANumero);
  Cardinal ChercherOuCreerCivilite(Cardinal ANumero);
  Cardinal ChercherOuCreerDepartement(Cardinal ANumero);
  // Made with its department when that is staged already, else in the correspondence base's
  // department of empty code.
  Cardinal ChercherOuCreerVille(Cardinal ANumero);
  Cardinal ChercherOuCreerPays(Cardinal ANumero);
  Cardinal ChercherOuCreerMEF(Cardinal ANumero);
  Cardinal ChercherOuCreerMEFGEP(Cardinal ANumero);
  Cardinal ChercherOuCreerMEFStat4GEP(Cardinal ANumero);
  Cardinal ChercherOuCreerNiveau(Cardinal ANumero);
  Cardinal ChercherOuCreerMotifDeSortie(Cardinal ANumero);
  Cardinal ChercherOuCreerProvenance(Cardinal ANumero);
  Cardinal ChercherOuCreerEtablissement(Cardinal ANumero);
  Cardinal ChercherOuCreerDossierMedical(Cardinal ANumero);
  Cardinal ChercherOuCreerCieAssurance(Cardinal ANumero);
  Cardinal ChercherOuCreerEleveGEP(Cardinal ANumero);
  Cardinal ChercherOuCreerStatutEleve(Cardinal ANumero);
  Cardinal ChercherOuCreerExamenScolaire(Cardinal ANumero);
  Cardinal ChercherOuCreerRegimeEleve(Cardinal ANumero);
  Cardinal ChercherOuCreerRegimeSortie(Cardinal ANumero);
  Cardinal ChercherOuCreerClasse(Cardinal ANumero);
  // By label and code.
  Cardinal ChercherOuCreerMatiere(Cardinal ANumero);
  // Element by element: one whose creation fails gives 0, one the destination lacks keeps its
  // number.
  TCardinalDynArray ChercherOuCreerGroupe(const TCardinalDynArray& ANumeros);

  // Every reference the students' table declares, from the correspondence base to the
  // destination; 0 for 0 or for one the translator does not know.
  void TranslaterReferences(TypeEleve& AEleve) const;

  // Applies the rows to the destination, inside the caller's level: each service call in a
  // level of its own, rolled back and journalled when it raises an exception of the general
  // class (the others go on to the caller). Each row goes with the student staged for it.
  void Valider();

  // Importer's student number (the row's candidate) to final base number.
  const TAssociationCardinalCardinal& AssociationCorrespondanceEleve() const { return FAssociationCorrespondanceEleve; }
  // The calls that failed while staging or validating (each journalled, naming the student):
  // lines the import's final report counts as not processed correctly.
  Integer NombreEchecs() const { return FNombreEchecs; }
  // The correspondence base's number in the list of bases.
  Integer NumeroBaseCorrespondance() const { return FNumeroBaseCorrespondance; }
  TBaseXiVlt* BaseXiCorrespondance() const { return FBaseXiCorrespondance; }

  // The timetable import's rows and the post-import class-change rows the validation updates;
  // none by default (nothing is read nor written). The caller keeps them alive.
  void SetLignesKrT(ILignesImportKrT* ALignes) { FLignesKrT = ALignes; }
  void SetChangementsClasse(IChangementsClassePostImport* AChangements) { FChangementsClasse = AChangements; }

  // The kind of import and, for a timetable import, what it brings.
  TypeImport GenreImport() const { return FTypeImport; }
  const TypeSetDonneeImportKRT& InfosKRT() const { return FInfosKRT; }

  Boolean FModificationAutorisee = false;
  Boolean FCreationAutorisee = false;

 private:
  Boolean AvecDonneesKRT() const { return !FInfosKRT.EstVide(); }
  void SupprimerChangementsDeClasse(Cardinal AIdentEleve);
  void ModifierNumEleveVLTKrT(Cardinal AEleveStage, Cardinal ANumEleveVLT);
  // The staged student's groups given to the created student N.
  void CopierGroupesEleve(Cardinal ANumeroEleve, Cardinal AEleveStage, const TypeEleve& AEleve);
  // The staged student's subjects given to the created student N, with their order and year
  // (his options started again at an order of 1); a subject the destination lacks is passed.
  void CopierMatieresEleve(Cardinal ANumeroEleve, Cardinal AEleveStage, const TypeEleve& AEleve);
  // AAppel in a level of its own of ABase: kept when it returns; rolled back when it raises,
  // an exception of the general class then journalled naming the student and counted (false),
  // any other raised again.
  template <class F>
  bool Appeler(TBaseXi* ABase, const char16_t* ALieu, const TypeEleve& AEleve, F&& AAppel);
  Cardinal ChercherOuCreerEleve(TypeEleve AEleve, const TypeCoordonnees& ACoordonnees, const TypeAuthentifiant* AAuthentifiants);
  // The destination article's record of the same key in the correspondence base, else created.
  template <class T>
  Cardinal ChercherOuCreer(Cardinal ANumero);
  // A record's references from the destination's numbers to the correspondence base's
  // (AVersDestination false), or back; 0 for one the translator does not know.
  template <class T>
  void TraduireReferences(typename T::TEnregistrement& AEnregistrement, bool AVersDestination) const;
  // For a staged reference of table class AClasse that the translator does not know: False
  // for a table the matcher does not carry. Otherwise ANumero is 0 when the staged article
  // does not exist, else the destination's article of its key, or the one created there; a
  // refused creation (journalled, counted) leaves ANumero as it was.
  bool ReporterReference(const TClasse& AClasse, Cardinal AStage, const TypeEleve& AEleve, Cardinal& ANumero);
  template <class T>
  bool ReporterArticle(const TClasse& AClasse, Cardinal AStage, const TypeEleve& AEleve, Cardinal& ANumero);
  // The staged record S merged into the destination record E (with the imported first name).
  void FusionnerEleve(const String& APrenomImport, TypeEleve& AEleve, const TypeEleve& AEleveStage,
                      TypeCoordonnees& ACoordonnees);
  // The class the staged student s is created in: for a timetable import the destination class
  // its rows give (0 without data), else his class in the correspondence base, translated; 0
  // for none. The class changes of the identifier are removed first for a timetable import,
  // after for a text import.
  Cardinal ClasseDeCreation(Cardinal AIdentEleve, Cardinal AEleveStage);
  void ValiderLigne(const TypeCorrespondanceEleve& ALigne, Cardinal AEleveStage);

  // A row of the imported identity for the candidate, accepted; its number.
  Cardinal Enregistrer(const String& ANomEleve, const String& APrenomEleve, TDateTime ADateNaissance, Cardinal ACandidat);
  // The number of the row at that line; 0 when none.
  Cardinal NumeroDeLigne(Cardinal ALigne) const;
  void PlacerCurseur(Cardinal ANumeroEleve);

  TRef<TInstanciateurBaseCorrespondance> FInstanciateur;
  Integer FNumeroBaseCorrespondance = -1;
  TNetBase* FNetBaseCorrespondance = nullptr;
  TBaseXiVlt* FBaseXiCorrespondance = nullptr;
  TBaseXiVlt* FBaseXiDest;
  TTranslateurReference FTranslateurReference{true};
  TListeProxiesServicesInvocables* FListeProxies = nullptr;
  std::unique_ptr<TBaseTransMemoire> FBaseTransMemoire;
  std::unique_ptr<TXiCorrespondanceEleve> FTableCorrespondanceEleve;
  TypeImport FTypeImport;
  TypeSetDonneeImportKRT FInfosKRT;
  TAssociationCardinalCardinal FAssociationCorrespondanceEleve{0, false};
  // Row number to the student staged for it; the row that staging pairs next.
  std::map<Cardinal, Cardinal> FElevesStagesDesLignes;
  Cardinal FLigneAApparier = 0;
  Integer FNombreEchecs = 0;
  ILignesImportKrT* FLignesKrT = nullptr;
  IChangementsClassePostImport* FChangementsClasse = nullptr;
};

// The second and third first names of an imported student (APrenom2, APrenom3, in and out)
// against his first name APrenom1 and the base's APrenom2DB and APrenom3DB. Nothing changes
// when APrenom1 is empty. Otherwise an empty imported one takes the base's, and one equal to
// APrenom1 is emptied; then one found inside APrenom1 at its start, or right after a
// character of code 20 hexadecimal, is emptied. Every comparison is exact (case counts); a
// space is not the separator, so "Pierre" in "Jean Pierre" stays.
void TraiterPrenomsEleveImportDonnees(const String& APrenom1, const String& APrenom2DB, const String& APrenom3DB,
                                      String& APrenom2, String& APrenom3);

}  // namespace qv
