// The absence import from another base file over a served school base (number 1, current): the
// other base is a test base file, read-only under a free number, whose school tables the test
// fills once it is read, with the served base's grid and year. Its students are met by name
// (Alice, written otherwise there) or not at all (Bob); what needs an unknown student is
// skipped, a follow-up without an answer is not imported, an existing motive keeps its settings,
// an open absence is handed over; a staff member whose update fails is deleted again; a base
// that is no copy imports nothing; a fault midway rolls the whole import back.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include <sys/time.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "imports/bases/viescolaire/VltImportAbsencesAutreBase.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "school/services/communication/ServiceLettreType.h"
#include "school/services/communication/ServiceMedia.h"
#include "school/services/life/ServiceSMSType.h"
#include "school/services/life/ServiceAbsenceEleve.h"
#include "school/services/life/ServiceAbsenceInternat.h"
#include "school/services/life/ServiceAbsenceRepas.h"
#include "school/services/life/ServiceDispense.h"
#include "school/services/life/ServiceRetard.h"
#include "school/services/life/ServiceSuiviAbsenceRetard.h"
#include "school/services/life/ServicesMotifs.h"
#include "school/services/people/ServicePersonnel.h"
#include "school/services/teaching/ServicesCoursVlt.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "tests/support/school/tables/core/AideConfigurationFichiersExternes.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "store/ListeNetBases.h"

namespace qv {

// The message boxes' displayer (ui/controls/QVMessagesAvecDelai.h, whose colour type this batch's
// export tests cannot meet): the boxes are captured here.
class IControleAffichage;
using TAfficheurMessage = std::function<Integer(bool AAfficher, const String& AMessage, const String& ATitre, Byte AGenre,
                                                Byte ABoutons, IControleAffichage* AControle, bool AAjusterLargeur,
                                                bool AModal)>;
// The reference gives access to the installed displayer itself, so a test swaps it by assignment.
// Both declarations are written by hand here and must stay in step with the header they stand in
// for, since nothing in this file compares them with it.
TAfficheurMessage& AfficheurMessage();

namespace test {
namespace {

// A test base that reads the test formatter's files.
class TBaseEssaiLisible : public TBaseEssai {
 public:
  using TBaseEssai::TBaseEssai;
  // Only one pair is altered: a verdict of 0 for code 1 becomes 1. With code 2 a verdict of 0
  // stays 0, and a verdict other than 0 is handed on whatever the code.
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    // The inherited check runs first and in full, so AErreur holds whatever it reports even when
    // the verdict is then changed.
    const Integer Verdict = TBaseEssai::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
};

// Once SetUp has installed it in the base list, it supplies both halves of a base, the TBaseXiVlt
// and the net base, under the same number. That is how the importer under test gets a net base
// able to read the file written by SetUp.
class TInstanciateurBasesLisibles : public TInstanciateurBaseCourante {
 public:
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    auto Base = CreerPossede<TBaseEssaiLisible>(Construire<TInstanciateurEssai>(), CreerVersion({21}), ANumero);
    // The formatters are set while Base still owns the object; after the move into ANetBase the
    // local pointer is empty.
    Base->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
    ANetBase = std::move(Base);
  }
};

// The grid and year of the served base, its first place label and identifier.
void PreparerBase(TBaseXiVlt& ABase, Cardinal AIdentificateur) {
  // Served and source base both go through this one function, so their year and grid agree by
  // default. A test that wants a difference changes the source afterwards, or passes another
  // identifier.
  PreparerAnnee(ABase);
  ABase.Parametres<TParametresLibelle>()->CalculerLibellesHoraires(EncodeTime(8, 0, 0, 0));
  ABase.Parametres<TParametresPropriete>()->SetIdentificateurBase(AIdentificateur);
}

// Replaces the reading step of the real importer: the nearly empty file is opened for real, then
// its tables are filled in memory before the importer goes on to compare and import. It also keeps
// the source's number, so that a test can check the base was released.
class TImportateurEssai : public TImportateurDonneesAbsencesRetards {
 public:
  std::function<void(TBaseXiVlt&)> FRemplirSource;
  // 7 is the identifier SetUp gives the served base, so by default the source passes for a copy of
  // it. Another value, such as 8, makes the import refuse with E_IdentificateurBase.
  Cardinal FIdentificateurSource = 7;
  bool FPanneSurAbsenceOuverte = false;
  // Stays at -1 until the source has been opened without error.
  Integer FNumeroSource = -1;

 protected:
  // Returning false means the source could not be read; in that case FRemplirSource has not run
  // and FNumeroSource is unchanged.
  bool LireBaseSource(const String& ANomFichier, TNetBase* ASource) override {
    TRef<IErreur> Erreur;
    ASource->Ouvrir(ANomFichier, {GOF_LectureSeule}, Erreur);
    // An error object alone is not a failure: the reading stops only when EstErreur says so.
    if (Erreur && Erreur->EstErreur()) return false;
    // The rank in the base list is the key to the matching TBaseXiVlt, whose tables are the ones
    // to fill.
    FNumeroSource = GetListeBases().RangNetBase(ASource);
    TBaseXiVlt& Source = *GetBaseXiVlt(FNumeroSource);
    // Must come before FRemplirSource, because a filler may change what is set here, as the case
    // with another first date does.
    PreparerBase(Source, FIdentificateurSource);
    if (FRemplirSource) FRemplirSource(Source);
    return true;
  }
  void AjouterAbsenceOuverte(Cardinal ANumero) override {
    // The inherited method runs before the throw, so the fault strikes with the open absence
    // already created and handed over, in the middle of the import.
    TImportateurDonneesAbsencesRetards::AjouterAbsenceOuverte(ANumero);
    if (FPanneSurAbsenceOuverte) throw Exception(u"panne");
  }
};

// A staff service whose update of a member on a model raises.
class TServicePersonnelEnPanne : public TServicePersonnel {
 public:
  using TServicePersonnel::TServicePersonnel;
  // Only the update on a model is replaced; creation keeps the inherited behaviour. The member
  // therefore exists by the time the exception comes, which is what makes a deletion necessary.
  TRef<IResultat> ModifierSurModele(Cardinal, TypePersonnel&) override { throw Exception(u"panne"); }
};

// Holds the served base with Alice, the subject EPS and one motive, plus the path of the other
// file. Each test fills the source through an importer's FRemplirSource and then reads the served
// tables back.
class VltImportAbsencesAutreBase : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    FInstanciateurLisible = Creer<TInstanciateurBasesLisibles>();
    // Has to be installed before an import starts, as the source base is instantiated through this
    // list during the import.
    GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(FInstanciateurLisible.get()));
    FAutre = FDossier.Fichier("autre.vlt");
    auto Ecrite = NouvelleBase(CreerVersion({21}, u"VELTRAC"));
    TRef<IErreur> Erreur;
    // Writes a base without any school records and closes it, so that the importer can open the
    // file afterwards. The records of the source are added later, in memory, at each reading.
    Ecrite->Creer(FAutre, {}, Erreur);
    ASSERT_FALSE(Erreur);
    Ecrite->Fermer(false, 0, nullptr, 0);

    // Same identifier as the default FIdentificateurSource, so the two bases are taken for copies.
    PreparerBase(*FBase, 7);
    // The staff service is deliberately absent from this list: a test registers either the
    // ordinary one or the one that fails, according to what it checks.
    Creer<TServiceAbsenceEleve>(Liste(), FBase);
    Creer<TServiceAbsenceInternat>(Liste(), FBase);
    Creer<TServiceAbsenceRepas>(Liste(), FBase);
    Creer<TServiceRetard>(Liste(), FBase);
    Creer<TServiceDispense>(Liste(), FBase);
    Creer<TServiceSuiviAbsenceRetard>(Liste(), FBase);
    Creer<TServiceMotifAbsenceEleve>(Liste(), FBase);
    Creer<TServiceMotifRetard>(Liste(), FBase);
    Creer<TServiceMedia>(Liste(), FBase);
    FAlice = Eleve(u"ALICE");
    TypeEleve E = FBase->Table<TXiEleve>()->Lire(FAlice);
    // The same birth date as EleveSource writes. With the first name kept in FPrenom, the source's
    // Alice differs from this one only by the case of her name.
    E.InfoNaissance.Date = EncodeDate(2012, 5, 6);
    FBase->Table<TXiEleve>()->ModifierArticleSansControle(FAlice, E);
    FPrenom = E.Prenom;
    // Origin of the places used in the tests: the first place of 15 September 2026. Sources add an
    // offset to it, and AbsencesAlice subtracts it again.
    FPremiere = Cardinal(FBase->Requetes<TRequetesPlaces>()->PremierePlaceDeDate(EncodeDate(2026, 9, 15)));
    FMatiere = Matiere(*FBase, u"EPS");
    // The served base's own "Maladie", of code "XX".
    TypeMotifAbsenceEleve M{};
    FBase->Table<TXiMotifAbsenceEleve>()->InitialiserContenu(M);
    M.Ident = 61;
    M.Libelle = u"Maladie";
    // The source's motive has the same label but the code "MA", so reading "XX" after the import
    // proves that the existing record was not overwritten.
    M.Code = u"XX";
    FMaladie = FBase->Table<TXiMotifAbsenceEleve>()->CreerArticleSansControle(M);
    // The former displayer is saved before the replacement, for TearDown to put back.
    FAfficheur = AfficheurMessage();
    // Keeps the text only and answers 1 at once, so no box waits for a user. The lambda holds the
    // fixture's address and must not stay installed after the test.
    AfficheurMessage() = [this](bool, const String& AMessage, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
      FBoites.push_back(AMessage);
      return 1;
    };
  }
  void TearDown() override {
    // Drops the lambda while the fixture it points to is still alive; left in place, a message box
    // in a later test would write into a destroyed FBoites.
    AfficheurMessage() = FAfficheur;
    BaseCourante::TearDown();
  }

  // The Ident follows the number of records: 300 in an empty table, then 301. This holds as long
  // as nothing is deleted between two creations. The value returned is the record number, which
  // other records refer to, and not the Ident.
  static Cardinal Matiere(TBaseXiVlt& ABase, const String& ALibelle) {
    TypeMatiere M{};
    ABase.Table<TXiMatiere>()->InitialiserContenu(M);
    M.Ident = 300 + ABase.Table<TXiMatiere>()->NombreArticles();
    M.Libelle = ALibelle;
    M.Code = ALibelle;
    return ABase.Table<TXiMatiere>()->CreerArticleSansControle(M);
  }
  // Each student made here has the same birth date, so Alice and Bob are told apart by their names
  // alone.
  static Cardinal EleveSource(TBaseXiVlt& S, const String& ANom, const String& APrenom) {
    TypeEleve E{};
    S.Table<TXiEleve>()->InitialiserContenu(E);
    E.Ident = 500 + S.Table<TXiEleve>()->NombreArticles();
    E.Nom = ANom;
    E.Prenom = APrenom;
    E.InfoNaissance.Date = EncodeDate(2012, 5, 6);
    return S.Table<TXiEleve>()->CreerArticleSansControle(E);
  }
  // AMotif at 0 means no motive, and AFin may be cPlaceFinOuverte for an absence that has not
  // ended.
  static Cardinal AbsenceSource(TBaseXiVlt& S, Cardinal AEleve, Cardinal ADebut, Cardinal AFin, Cardinal AMotif) {
    TypeAbsenceEleve A{};
    S.Table<TXiAbsenceEleve>()->InitialiserContenu(A);
    A.Ident = 600 + S.Table<TXiAbsenceEleve>()->NombreArticles();
    A.NumeroEleve = AEleve;
    A.PlaceDebut = ADebut;
    A.PlaceFin = AFin;
    A.NumeroMotif = AMotif;
    return S.Table<TXiAbsenceEleve>()->CreerArticleSansControle(A);
  }
  static Cardinal RetardSource(TBaseXiVlt& S, Cardinal AEleve, Cardinal APlace) {
    TypeRetard R{};
    S.Table<TXiRetard>()->InitialiserContenu(R);
    R.Ident = 650 + S.Table<TXiRetard>()->NombreArticles();
    R.NumeroEleve = AEleve;
    R.Place = APlace;
    R.Duree = 5;
    return S.Table<TXiRetard>()->CreerArticleSansControle(R);
  }
  // The two logins are built from the name with different endings, ".p" and ".e". The first name
  // is fixed to "Jean", which the tests use to look the member up in the served base.
  static Cardinal PersonnelSource(TBaseXiVlt& S, const String& ANom) {
    TypePersonnel P{};  // his logins, no function nor address
    P.Ident = 700 + S.Table<TXiPersonnel>()->NombreArticles();
    P.NumeroAuthentifiant = CreerAuthentifiant(S, ANom + u".p", GAut_Dorvan, GConnex_PersonnelProfs);
    P.NumeroAuthentifiantENT = CreerAuthentifiant(S, ANom + u".e", GAut_ENT, GConnex_PersonnelProfs);
    P.Nom = ANom;
    P.Prenom = u"Jean";
    return S.Table<TXiPersonnel>()->CreerArticleSansControle(P);
  }
  // The source base of the main case: Alice (written "Alice") with three absences, one of them
  // open, and a lateness; Bob, unknown here, with an absence, a lateness and an exemption; two
  // follow-ups of Alice's first absence, one without its answer.
  void RemplirSource(TBaseXiVlt& S) {
    const Cardinal Alice = EleveSource(S, u"Alice", FPrenom), Bob = EleveSource(S, u"BOB", u"Paul");
    TypeMotifAbsenceEleve M{};
    S.Table<TXiMotifAbsenceEleve>()->InitialiserContenu(M);
    M.Ident = 90;
    M.Libelle = u"Maladie";
    M.Code = u"MA";
    const Cardinal Maladie = S.Table<TXiMotifAbsenceEleve>()->CreerArticleSansControle(M);
    // Offsets count from 0 while AbsencesAlice counts from 1: FPremiere to FPremiere + 3 is read
    // back as places 1 to 4, and the next absence, + 5 to + 6, as 6 to 7.
    const Cardinal Premiere = AbsenceSource(S, Alice, FPremiere, FPremiere + 3, Maladie);
    AbsenceSource(S, Alice, FPremiere + 5, FPremiere + 6, 0);
    // Starts at place 12 of the day and has no end. It is the last of Alice's absences, on which
    // the closing test relies.
    AbsenceSource(S, Alice, FPremiere + 11, TXiAbsenceEleve::cPlaceFinOuverte, 0);
    AbsenceSource(S, Bob, FPremiere, FPremiere + 1, 0);
    RetardSource(S, Alice, FPremiere + 2);
    RetardSource(S, Bob, FPremiere + 2);
    TypeDispense D{};
    D.Ident = 680;
    D.NumeroEleve = Bob;
    // The served base has a subject of the same label, so the unknown student is the reason left
    // for skipping this exemption.
    D.NumeroMatiere = Matiere(S, u"EPS");
    D.DateDebut = EncodeDate(2026, 9, 10);
    D.DateFin = EncodeDate(2026, 9, 30);
    S.Table<TXiDispense>()->CreerArticleSansControle(D);
    TypeMedia Me{};
    Me.Ident = 51;
    Me.Code = u"TEL";
    Me.Libelle = u"Téléphone";
    Me.Envoi = true;
    const Cardinal Telephone = S.Table<TXiMedia>()->CreerArticleSansControle(Me);
    const Cardinal Dupont = PersonnelSource(S, u"DUPONT");
    // Both follow-ups get the same dispatch, so what separates them, besides Ident and comment, is
    // the answer. The bool is added to 80: Ident 81 with the answer, 80 without.
    for (const bool AvecReponse : {true, false}) {
      TypeSuiviAbsenceRetard Su{};
      Su.Ident = 80 + AvecReponse;
      Su.GenreAbsenceRetard = GAR_Absence;
      // The number of the absence in the source base. The import has to replace it by that of the
      // absence it creates in the served base.
      Su.NumeroElement = Premiere;
      Su.Envoi = {Telephone, Dupont, EncodeDate(2026, 9, 15), u"la mère"};
      if (AvecReponse) Su.Reponse = {Telephone, Dupont, EncodeDate(2026, 9, 16), u"le père"};
      Su.Commentaire = AvecReponse ? u"complet" : u"sans réponse";
      S.Table<TXiSuiviAbsenceRetard>()->CreerArticleSansControle(Su);
    }
  }
  // Alice's absences, places of the day counted from 1 (0 for an open end), with their motive.
  std::vector<std::tuple<Cardinal, Cardinal, Cardinal>> AbsencesAlice() {
    // The tests compare the whole vector, so they depend on the order in which the table lists a
    // student's absences as well as on the values.
    std::vector<std::tuple<Cardinal, Cardinal, Cardinal>> R;
    TXiAbsenceEleve& T = *FBase->Table<TXiAbsenceEleve>();
    for (Cardinal N : T.GetListeAbsencesDEleve(FAlice))
      R.emplace_back(T.Lire(N).PlaceDebut - FPremiere + 1,
                     T.Lire(N).PlaceFin == TXiAbsenceEleve::cPlaceFinOuverte ? 0 : T.Lire(N).PlaceFin - FPremiere + 1,
                     T.Lire(N).NumeroMotif);
    return R;
  }
  // Follow-ups with an empty comment are left out. Both follow-ups of RemplirSource carry one, so
  // each would show up here if it were imported.
  std::vector<String> Commentaires() {
    std::vector<String> R;
    TXiSuiviAbsenceRetard& T = *FBase->Table<TXiSuiviAbsenceRetard>();
    for (Cardinal N : T.ListeNumerosParIdent())
      if (!T.Lire(N).Commentaire.empty()) R.push_back(T.Lire(N).Commentaire);
    return R;
  }
  // The result of the journal's last entry of the import, -1 when none.
  Integer ResultatJournal() {
    TXiInformationBase& T = *FBase->Table<TXiInformationBase>();
    TypeParcoursXi P;
    T.InitialiserParcours(P);
    TypeInformationBase R;
    Integer Resultat = -1;
    // Reads the journal to its end and overwrites the result at each matching entry, so the last
    // one wins when several imports have run.
    while (T.SuivantEtLire(P, R))
      if (R.Operation == IBO_ImportAbsRetBase) Resultat = R.ResultatOperation;
    return Resultat;
  }

  TRef<TInstanciateurBasesLisibles> FInstanciateurLisible;
  // Temporary folder that holds the other base file, FAutre.
  DossierTemporaire FDossier;
  String FAutre, FPrenom;
  Cardinal FAlice = 0, FPremiere = 0, FMatiere = 0, FMaladie = 0;
  std::vector<String> FBoites;
  TAfficheurMessage FAfficheur;
};

TEST_F(VltImportAbsencesAutreBase, ImporteCeQuiTrouveSonEleveEtFusionne) {
  // Registered before the import, because the source's DUPONT has to be created in the served base
  // to become the sender of the follow-up.
  Creer<TServicePersonnel>(Liste(), FBase);
  TImportateurEssai I;
  I.FRemplirSource = [this](TBaseXiVlt& S) { RemplirSource(S); };
  const TResultatImportAbsencesAutreBase& R = I.ImporterAbsences(FAutre);
  ASSERT_TRUE(R.Lue);
  ASSERT_TRUE(R.Reussi) << (R.Messages.empty() ? std::string() : StringVersUtf8(R.Messages[0]));
  // Alice found under another spelling; the existing "Maladie" used and left as it was.
  EXPECT_EQ(AbsencesAlice(), (std::vector<std::tuple<Cardinal, Cardinal, Cardinal>>{
                                 {1, 4, FMaladie}, {6, 7, 0}, {12, 0, 0}}));
  // Still a single record: the label was enough to match the source's motive to the served one.
  EXPECT_EQ(FBase->Table<TXiMotifAbsenceEleve>()->NombreArticles(), 1u);
  EXPECT_EQ(FBase->Table<TXiMotifAbsenceEleve>()->Lire(FMaladie).Code, u"XX");
  // The open absence handed over once created.
  ASSERT_EQ(R.AbsencesOuvertes.size(), 1u);
  EXPECT_TRUE(FBase->Table<TXiAbsenceEleve>()->EstAbsenceOuverte(R.AbsencesOuvertes[0]));
  // Bob's records skipped: one lateness (Alice's), no exemption.
  EXPECT_EQ(FBase->Table<TXiRetard>()->NombreArticles(), 1u);
  EXPECT_EQ(FBase->Table<TXiDispense>()->NombreArticles(), 0u);
  // The follow-up with its answer imported, on the new absence; the other not.
  EXPECT_EQ(Commentaires(), std::vector<String>{u"complet"});
  EXPECT_NE(FBase->Table<TXiPersonnel>()->NumeroDeNomPrenom(u"DUPONT", u"Jean"), 0u);
  EXPECT_EQ(I.InformationsImportations().Compteur(TXiPersonnel::Classe(), IAB_Creation), 1u);
  // One message holds the whole summary and shows the three wordings: a plural for 3 absences, the
  // open one included, a singular for 1 lateness, and a "none" form for the kinds without a
  // record.
  EXPECT_EQ(R.Messages, std::vector<String>{u"L'import est terminé\r\n  3 absences ont été récupérées dans la "
                                            u"base.\r\n  1 retard importé\r\n  Aucune dispense importée\r\n  aucune "
                                            u"absence internat n'a été importée dans la base.\r\n  aucune absence "
                                            u"repas n'a été importée dans la base."});
  EXPECT_EQ(ResultatJournal(), Integer(IBR_Ok));
  // The other base given up, the served one current again.
  EXPECT_EQ(GetNumeroBaseCourante(), 1);
  EXPECT_FALSE(EstNetBaseAssignee(I.FNumeroSource));
}

TEST_F(VltImportAbsencesAutreBase, UneBaseQuiNEstPasUneCopieNImporteRien) {
  TImportateurEssai I;
  // Differs from the 7 of the served base, which is the one difference between the two bases here.
  I.FIdentificateurSource = 8;  // the grids agree
  I.FRemplirSource = [this](TBaseXiVlt& S) { RemplirSource(S); };
  const TResultatImportAbsencesAutreBase& R = I.ImporterAbsences(FAutre);
  ASSERT_TRUE(R.Lue);
  EXPECT_FALSE(R.Reussi);
  EXPECT_TRUE(R.Erreurs.Contient(E_IdentificateurBase));
  const String DeuxTextes = u"La base contenant les éléments à importer n'est pas une copie de votre base de "
                            u"données.\r\nL'import des données entre ces 2 bases n'est possible qu'avec les fichiers DBF.";
  // A single box carries both sentences, joined by a line break. The same text comes first in
  // R.Messages, followed by the summary.
  EXPECT_EQ(FBoites, std::vector<String>{DeuxTextes});
  ASSERT_EQ(R.Messages.size(), 2u);
  EXPECT_EQ(R.Messages[0], DeuxTextes);
  EXPECT_NE(R.Messages[1].find(u"Aucune absence récupérée"), String::npos);
  EXPECT_TRUE(AbsencesAlice().empty());
  EXPECT_EQ(FBase->Table<TXiRetard>()->NombreArticles(), 0u);
  // A refused import is journalled too, as a failure.
  EXPECT_EQ(ResultatJournal(), Integer(IBR_Echec));
}

TEST_F(VltImportAbsencesAutreBase, UneFauteAnnuleToutLImport) {
  Creer<TServicePersonnel>(Liste(), FBase);
  TImportateurEssai I;
  I.FPanneSurAbsenceOuverte = true;  // after two absences, their motive and the staff are in
  I.FRemplirSource = [this](TBaseXiVlt& S) { RemplirSource(S); };
  const TResultatImportAbsencesAutreBase& R = I.ImporterAbsences(FAutre);
  EXPECT_FALSE(R.Reussi);
  // The text of the exception, "panne", does not reach the user: this general sentence is the only
  // message.
  EXPECT_EQ(R.Messages, std::vector<String>{u"L'import des absences et retards a échoué."});
  // The records checked from here on were created before the fault, except the lateness, and none
  // may remain: absences, staff member and medium.
  EXPECT_TRUE(AbsencesAlice().empty());
  EXPECT_EQ(FBase->Table<TXiRetard>()->NombreArticles(), 0u);
  EXPECT_EQ(FBase->Table<TXiPersonnel>()->NumeroDeNomPrenom(u"DUPONT", u"Jean"), 0u);
  EXPECT_EQ(FBase->Table<TXiMedia>()->NumeroDeLibelleEtEnvoi(u"Téléphone", true), 0u);
  EXPECT_EQ(ResultatJournal(), Integer(IBR_Echec)) << "written after the rollback";
  EXPECT_EQ(GetNumeroBaseCourante(), 1);
  // The source base must be released on the failing path as well, and the served base made current
  // again.
  EXPECT_FALSE(EstNetBaseAssignee(I.FNumeroSource));
}

TEST_F(VltImportAbsencesAutreBase, UnPersonnelCreePuisEnPanneEstSupprimeEtCompteEnErreur) {
  // Takes the place of the ordinary staff service, so creating DUPONT succeeds and completing him
  // raises.
  Creer<TServicePersonnelEnPanne>(Liste(), FBase);
  TImportateurEssai I;
  I.FRemplirSource = [this](TBaseXiVlt& S) { RemplirSource(S); };
  const TResultatImportAbsencesAutreBase& R = I.ImporterAbsences(FAutre);
  // A fault on one staff member is contained, unlike the fault on the open absence, which cancels
  // the import: the member is dropped and the rest goes on.
  ASSERT_TRUE(R.Reussi) << (R.Messages.empty() ? std::string() : StringVersUtf8(R.Messages[0]));
  EXPECT_EQ(FBase->Table<TXiPersonnel>()->NumeroDeNomPrenom(u"DUPONT", u"Jean"), 0u);
  EXPECT_EQ(I.InformationsImportations().Compteur(TXiPersonnel::Classe(), IAB_Erreur), 1u);
  // The member counts as an error only; his short-lived creation must not appear in the other
  // counter.
  EXPECT_EQ(I.InformationsImportations().Compteur(TXiPersonnel::Classe(), IAB_Creation), 0u);
  // Without its staff member the follow-up has no sender: not imported; the absences are.
  EXPECT_TRUE(Commentaires().empty());
  EXPECT_EQ(AbsencesAlice().size(), 3u);
}

// With the closing asked, the absence imported open ends at the last place of the day the other
// file was last changed, unless that place comes before its start.
TEST_F(VltImportAbsencesAutreBase, LesAbsencesOuvertesSeFermentAuJourDuFichier) {
  // The open absence starts at place 12 of the 15th. A file dated the 15th closes it at place 20,
  // the last of that day; the last place of the 14th lies before the start, so the absence stays
  // open.
  const struct {
    Word Jour;
    Cardinal Fin;  // place of the day counted from 1; 0: still open
  } Cas[] = {{15, 20}, {14, 0}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Jour);
    // Clears what the previous case imported, so that the second case creates its absences afresh
    // and the last one listed is its own.
    for (Cardinal N : FBase->Table<TXiAbsenceEleve>()->ListeNumerosParIdent())
      GetServiceAbsenceEleve(Liste())->Supprimer(N);
    // std::tm counts years from 1900 and months from 0, so 8 is September. Noon keeps the date
    // well away from midnight, and -1 lets mktime work out whether summer time applies.
    std::tm Midi{};
    Midi.tm_year = 2026 - 1900;
    Midi.tm_mon = 8;
    Midi.tm_mday = C.Jour;
    Midi.tm_hour = 12;
    Midi.tm_isdst = -1;
    // utimes expects the access time first and the modification time second; both get the same
    // value.
    const timeval Dates[2] = {{std::mktime(&Midi), 0}, {std::mktime(&Midi), 0}};
    ASSERT_EQ(::utimes(StringVersUtf8(FAutre).c_str(), Dates), 0);
    TImportateurEssai I;
    // Without this call the absence stays open, as the main case expects.
    I.SetFermerAbsencesOuvertes(true);
    I.FRemplirSource = [this](TBaseXiVlt& S) { RemplirSource(S); };
    ASSERT_TRUE(I.ImporterAbsences(FAutre).Reussi);
    EXPECT_EQ(I.Resultat().DateFichier, EncodeDate(2026, 9, C.Jour));
    EXPECT_EQ(std::get<1>(AbsencesAlice().back()), C.Fin);
  }
}

// Declares under the given root the one kind of external file that the letter template test needs.
class TConfigurationLettresAutreBase : public TConfigurationFichierExterne {
 public:
  explicit TConfigurationLettresAutreBase(const String& ARacine) {
    FRepertoireRacinePrincipal = ARacine;
    AjouterGenre(2, u"lettres", u"originaux");
  }
};

// A letter template the served base lacks is created, an SMS template it has is not; a motive
// created from the other base names them by their served numbers.
TEST_F(VltImportAbsencesAutreBase, LesModelesSontTrouvesOuCreesEtLeursReferencesTraduites) {
  DossierTemporaire Racine;
  TInstanciateurConfigurationEssai::Installer<TConfigurationLettresAutreBase>(*FBase->Table<TXiFichierExterne>(),
                                                                              Utf8VersString(Racine.Chemin().string()));
  Creer<TServiceCPFichierExterne>(Liste(), nullptr, FBase);
  Creer<TServiceLettreType>(Liste(), FBase);
  Creer<TServiceSMSType>(Liste(), FBase);
  // Templates of the served base first, so that its numbers are not the other base's.
  TypeLettreTypeCP Autre{};
  // This first record shifts the numbering: "Relance", first in the source, cannot get the same
  // number here, so a reference copied without translation would show.
  FBase->Table<TXiLettreType>()->InitialiserContenu(Autre);
  Autre.Ident = 20;
  Autre.Libelle = u"Autre";
  FBase->Table<TXiLettreType>()->CreerArticleSansControle(Autre);
  TypeSMSTypeCP Sms{};
  FBase->Table<TXiSMSType>()->InitialiserContenu(Sms);
  Sms.Ident = 30;
  Sms._GenreDestinataire = GIM_Responsable;
  Sms.Libelle = u"Retard";
  FBase->Table<TXiSMSType>()->CreerArticleSansControle(Sms);
  // The same variable serves for a second record. It keeps the recipient kind set above, while
  // Ident, label and text change.
  Sms.Ident = 31;
  Sms.Libelle = u"Absence";
  Sms.Texte = u"servi";
  const Cardinal SmsServi = FBase->Table<TXiSMSType>()->CreerArticleSansControle(Sms);
  TImportateurEssai I;
  I.FRemplirSource = [&](TBaseXiVlt& S) {
    TypeLettreTypeCP L{};
    S.Table<TXiLettreType>()->InitialiserContenu(L);
    L.Ident = 21;
    L.Libelle = u"Relance";
    L._GenreDestinataire = GIM_Responsable;
    L.DelaiLettreTypeSuivante = 8;
    const Cardinal Relance = S.Table<TXiLettreType>()->CreerArticleSansControle(L);
    // Copied from Sms as it was last filled, so label and recipient kind equal those of the served
    // "Absence" template. Only the text differs, to show whether the served one gets overwritten.
    TypeSMSTypeCP A = Sms;
    A.Texte = u"autre";
    const Cardinal SmsSource = S.Table<TXiSMSType>()->CreerArticleSansControle(A);
    TypeMotifAbsenceEleve M{};
    S.Table<TXiMotifAbsenceEleve>()->InitialiserContenu(M);
    M.Ident = 91;
    M.Libelle = u"Convocation";
    M.Code = u"CV";
    // Both references are numbers of the source base; the import must turn them into the served
    // numbers before it creates the motive.
    M.NumeroLettreType = Relance;
    M.NumeroSMSType = SmsSource;
    S.Table<TXiMotifAbsenceEleve>()->CreerArticleSansControle(M);
  };
  ASSERT_TRUE(I.ImporterAbsences(FAutre).Reussi);
  // Guards the test itself: were this number 1, the final check could not tell a translated SMS
  // reference from one copied as it stood.
  ASSERT_NE(SmsServi, 1u);
  const TXiLettreType& Lettres = *FBase->Table<TXiLettreType>();
  const Cardinal Relance = Lettres.NumeroDeLibelleEtGenre(u"Relance", GIM_Responsable);
  ASSERT_NE(Relance, 0u);
  EXPECT_NE(Relance, 1u) << "the other base's number";
  EXPECT_EQ(Lettres.Lire(Relance).DelaiLettreTypeSuivante, 8u);
  EXPECT_EQ(FBase->Table<TXiSMSType>()->NombreArticles(), 2u);
  EXPECT_EQ(FBase->Table<TXiSMSType>()->Lire(SmsServi).Texte, u"servi");
  const TXiMotifAbsenceEleve& Motifs = *FBase->Table<TXiMotifAbsenceEleve>();
  const Cardinal Convocation = Motifs.NumeroDeLibelle(u"Convocation");
  ASSERT_NE(Convocation, 0u);
  EXPECT_EQ(Motifs.Lire(Convocation).Code, u"CV");
  EXPECT_EQ(Motifs.Lire(Convocation).NumeroLettreType, Relance);
  EXPECT_EQ(Motifs.Lire(Convocation).NumeroSMSType, SmsServi);
}

// The bases are compared before anything is imported: each difference is named, and nothing
// comes in.
TEST_F(VltImportAbsencesAutreBase, LesParametresDesDeuxBasesSontCompares) {
  // Adds a holiday to whichever base is given, so that the served base and the sources are built
  // alike.
  const auto Ferie = [](TBaseXiVlt& B, TDateTime ADebut, TDateTime AFin) {
    TypeJourFerie F{};
    F.Ident = 950 + B.Table<TXiJourFerie>()->NombreArticles();
    F.DateDebut = ADebut;
    F.DateFin = AFin;
    B.Table<TXiJourFerie>()->CreerArticleSansControle(F);
  };
  // The one holiday of the served base, against which each source below is compared.
  Ferie(*FBase, EncodeDate(2026, 11, 11), EncodeDate(2026, 11, 11));
  const struct {
    const char* Nom;
    std::function<void(TBaseXiVlt&)> Modifier;
    TypeErreursImportAutreBase Attendu;
  } Cas[] = {
      {"the same holidays", [&](TBaseXiVlt& S) { Ferie(S, EncodeDate(2026, 11, 11), EncodeDate(2026, 11, 11)); }, {}},
      {"a holiday ending another day",
       [&](TBaseXiVlt& S) { Ferie(S, EncodeDate(2026, 11, 11), EncodeDate(2026, 11, 12)); },
       {E_JoursFeries}},
      {"one holiday more",
       [&](TBaseXiVlt& S) {
         // Repeats the served holiday first, so that the extra one is the sole difference.
         Ferie(S, EncodeDate(2026, 11, 11), EncodeDate(2026, 11, 11));
         Ferie(S, EncodeDate(2027, 5, 1), EncodeDate(2027, 5, 1));
       },
       {E_JoursFeries}},
      {"another first date",
       [&](TBaseXiVlt& S) {
         Ferie(S, EncodeDate(2026, 11, 11), EncodeDate(2026, 11, 11));
         // The holidays are made equal just before, so only the start of the year can be reported.
         // It replaces the dates PreparerBase gave the source.
         S.Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 2));
       },
       {E_PremiereDate}},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TImportateurEssai I;
    I.FRemplirSource = [&](TBaseXiVlt& S) {
      // The usual records are put in even when a refusal is expected: with an empty source,
      // finding nothing imported would prove nothing.
      RemplirSource(S);
      C.Modifier(S);
    };
    const TResultatImportAbsencesAutreBase& R = I.ImporterAbsences(FAutre);
    EXPECT_EQ(R.Erreurs, C.Attendu);
    EXPECT_EQ(R.Reussi, C.Attendu.EstVide());
    // Compares the counts before and after this import, not a total, because the absences brought
    // in by the first case stay in the served base for the following ones.
    EXPECT_EQ(R.Apres.Absences - R.Avant.Absences, C.Attendu.EstVide() ? 3 : 0);
    if (!C.Attendu.EstVide()) {
      EXPECT_NE(R.Messages[0].find(u"L'import des données est impossible."), String::npos);
    }
  }
}

// Subjects, classes and courses: the course's served twin (same class, subject, place, duration
// and status) gets the call weeks it lacks; a twin that has them all is left as it was.
class TImportateurCours : public TImportateurDonneesAutreBase {
 protected:
  // Subjects and classes are declared ahead of the courses, which refer to both.
  void DeclarerDonneesAImporter() override {
    DeclarerTable<TXiMatiere, TypeMatiere>(&TImportateurDonneesAutreBase::ImporterMatiere);
    DeclarerTable<TXiClasse, TypeClasse>(&TImportateurDonneesAutreBase::ImporterClasse);
    DeclarerTable<TXiCours, TypeCours>(&TImportateurDonneesAutreBase::ImporterCours);
  }
  void ExecuterImportation() override { ImporterDonnees(); }

 public:
  std::function<void(TBaseXiVlt&)> FRemplirSource;

 protected:
  // Unlike TImportateurEssai it sets no year, grid or identifier: the source holds just what
  // FRemplirSource writes.
  bool LireBaseSource(const String& ANomFichier, TNetBase* ASource) override {
    TRef<IErreur> Erreur;
    ASource->Ouvrir(ANomFichier, {GOF_LectureSeule}, Erreur);
    if (Erreur && Erreur->EstErreur()) return false;
    if (FRemplirSource) FRemplirSource(*GetBaseXiVlt(GetListeBases().RangNetBase(ASource)));
    return true;
  }
};

TEST_F(VltImportAbsencesAutreBase, LeCoursJumeauRecoitLesSemainesDAppelQuiLuiManquent) {
  Creer<TServiceCoursVlt>(Liste(), FNetBase, FBase);
  const auto Semaines = [](std::initializer_list<Integer> AListe) {
    TypeDomaine D;
    for (Integer S : AListe) D.Inclure(S);
    return D;
  };
  // A class "6A" with one EPS course of two places at place 4, whose call weeks are given.
  const auto ClasseEtCours = [&](TBaseXiVlt& B, Cardinal AMatiere, TypeDomaine AAppel) {
    // Both bases get their course from this one lambda, so class, subject label, place, duration
    // and status match, and the two courses are twins whatever their call weeks.
    TypeClasse K;
    B.Table<TXiClasse>()->InitialiserContenu(K);
    K.Ident = 400 + B.Table<TXiClasse>()->NombreArticles();
    K.Nom = u"6A";
    const Cardinal Classe = B.Table<TXiClasse>()->CreerArticleSansControle(K);
    TypeCours C;
    B.Table<TXiCours>()->InitialiserContenu(C);
    C.Ident = 450 + B.Table<TXiCours>()->NombreArticles();
    C.NumeroMatiere = AMatiere;
    C.Place = 4;
    C.Duree = 2;
    C.DomaineAppel = AAppel;
    const Cardinal Cours = B.Table<TXiCours>()->CreerArticleSansControle(C);
    TypeRelationCoursRessource L;
    B.Table<TXiRelationCoursRessource>()->InitialiserContenu(L);
    L.Ident = 470 + B.Table<TXiRelationCoursRessource>()->NombreArticles();
    L.NumeroCours = Cours;
    // The qualifier is needed because the local variable Classe, the class's number, hides the
    // resource kind of the same name.
    L.GenreRessource = qv::Classe;
    L.NumeroRessource = Classe;
    // The class attends in weeks 1 to 4 in both bases, which covers all the call weeks used below.
    L.DomaineRelation = Semaines({1, 2, 3, 4});
    B.Table<TXiRelationCoursRessource>()->CreerArticleSansControle(L);
    return Cours;
  };
  // Starts with weeks 1 and 2. The first case brings 1, 2 and 3, so only 3 is added; the second
  // brings week 2 alone and must leave 1, 2 and 3. The cases build on each other and their order
  // matters.
  const Cardinal Servi = ClasseEtCours(*FBase, FMatiere, Semaines({1, 2}));
  const struct {
    TypeDomaine Source, Attendu;
  } Cas[] = {
      {Semaines({1, 2, 3}), Semaines({1, 2, 3})},
      {Semaines({2}), Semaines({1, 2, 3})},  // every week already there: nothing taken off
  };
  for (const auto& C : Cas) {
    TImportateurCours I;
    I.FRemplirSource = [&](TBaseXiVlt& S) { ClasseEtCours(S, Matiere(S, u"EPS"), C.Source); };
    ASSERT_TRUE(I.Importer(FAutre));
    // Read through the number of the original served course: the weeks must have been added to
    // that record.
    EXPECT_EQ(FBase->Table<TXiCours>()->Lire(Servi).DomaineAppel.ValeurMasquee(), C.Attendu.ValeurMasquee())
        << StringVersUtf8(FBase->Table<TXiCours>()->Lire(Servi).DomaineAppel.VersChaine());
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
