// The stored layouts of the civilities, insurance companies, classes and history classes: the
// layout each base gets, the current records written and read back, the older records built
// field by field and read through the stored table of a base of that kind and version, the
// built-in civilities and the empty class made at load.
#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "core/base/Chaines.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/lists/NetTableDor_Civilite.h"
#include "school/stored/teaching/NetTableDor_Classe.h"
#include "school/stored/teaching/NetTableDor_ClasseHistorique.h"
#include "school/stored/lists/NetTableDor_CompagnieAssurance.h"
#include "school/stored/people/NetTableDor_ContraintesClasse.h"
#include "school/stored/lists/NetTableDor_Niveau.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "store/ExceptionsNet.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"

namespace qv {
namespace test {
namespace {

// Republishes two members of TNetXi so that the fixture can call them. A using-declaration still
// names the base's member, so &TNetXiArticles::LireArticle is a pointer to a member of TNetXi and
// applies to a plain TNetXi without a cast.
struct TNetXiArticles : TNetXi {
  using TNetXi::EcrireArticle;
  using TNetXi::LireArticle;
};

// Fixture for the stored tables of these records. A typical test writes a record of one base with
// Ecrire, or builds the bytes of a layout field by field, then passes them to Lire on the stored
// table of a loaded base and checks what reached the in-memory table. Conversion errors come back
// in the TRef the caller passes, so each test decides whether one is expected.
class ClassesCivilitesStockees : public StoreTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, then the school store. Both must be done before a test
    // loads a base, since Stockee looks the tables up by name.
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  // Throws instead of returning null, so a test that needs the table stops with its name in the
  // message. A test about the absence of a table calls TrouverNetXi itself.
  static TNetXi& Stockee(TBaseDorEssai& ABase, const char16_t* ANom) {
    TNetXi* Table = ABase.Net().TrouverNetXi(ANom);
    if (!Table) throw Exception(u"no stored table " + String(ANom));
    return *Table;
  }
  // Reads one article of the stored table from AOctets, which it must consume whole.
  template <class T>
  static void Lire(TNetXi& ATable, const TBytes& AOctets, TRef<IErreur>& AErreur) {
    const auto Formatter = essai::Lecteur(AOctets);
    // T has to be the in-memory record type of ATable: the helper passes its address on without
    // checking that the two match. The article is scratch space, and tests look at the result
    // through the in-memory table.
    T Article{};
    (ATable.*&TNetXiArticles::LireArticle)(Formatter.get(), AErreur, &Article);
    // A reader that took too few or too many bytes would shift the records after it in a real
    // base, so the position is checked even when the record itself gives an error.
    EXPECT_EQ(essai::Position(*Formatter), static_cast<Int64>(AOctets.size()));
  }
  // ANumero is the record's number in the in-memory table, not its ident. The bytes are returned
  // even if AErreur was set, so the caller must look at the error before it relies on them.
  static TBytes Ecrire(TNetXi& ATable, Cardinal ANumero, TRef<IErreur>& AErreur) {
    auto Formatter = essai::Ecrivain();
    (ATable.*&TNetXiArticles::EcrireArticle)(Formatter.get(), ANumero, AErreur);
    return essai::Ecrits(*Formatter);
  }
  // A level, a constraints record and the base's establishments and report templates, which a
  // class refers to.
  struct TReferences {
    // These are record numbers, valid in the base that created them; 0 stands for no record.
    Cardinal Niveau = 0, Contraintes = 0, Etablissement = 0, Maquette = 0;
  };
  // Gives the records fixed idents (20, 30, 40, 50), so that two bases prepared this way agree on
  // the idents even if their record numbers differ. Some tests write 40 for the level and 50 for
  // the constraints directly into older records, so changing these values breaks them.
  static TReferences References(TBaseDorEssai& ABase) {
    TReferences R;
    TBaseXiVlt& X = ABase.Xi();
    TypeEtablissementBase E;
    X.Table<TXiEtablissementBase>()->InitialiserContenu(E);
    E.Ident = 20;
    E.Rang = Et_Principal;
    R.Etablissement = X.Table<TXiEtablissementBase>()->CreerArticleSansControle(E);
    TypeMaquetteReleve M;
    X.Table<TXiMaquetteReleve>()->InitialiserContenu(M);
    M.Ident = 30;
    M.Libelle = u"Standard";
    R.Maquette = X.Table<TXiMaquetteReleve>()->CreerArticleSansControle(M);
    // Makes the template the base's standard one, besides being a record that a class can refer
    // to.
    X.Table<TXiMaquetteReleve>()->SetNumeroMaquetteStandard(R.Maquette);
    TypeNiveau N;
    X.Table<TXiNiveau>()->InitialiserContenu(N);
    N.Ident = 40;
    N.Libelle = u"6EME";
    R.Niveau = X.Table<TXiNiveau>()->CreerArticleSansControle(N);
    TypeContraintesClasse C;
    X.Table<TXiContraintesClasse>()->InitialiserContenu(C);
    C.Ident = 50;
    R.Contraintes = X.Table<TXiContraintesClasse>()->CreerArticleSansControle(C);
    // The records above were given their idents by hand, so each table's counter is moved to its
    // highest ident. The last entry of the list in ident order is that highest one, and back() is
    // valid because each table has just received a record.
    for (TXiClientServeur_* T : std::initializer_list<TXiClientServeur_*>{
             X.Table<TXiEtablissementBase>(), X.Table<TXiMaquetteReleve>(), X.Table<TXiNiveau>(),
             X.Table<TXiContraintesClasse>()})
      T->SetCompteurIdent(T->IdentDeNumero(T->ListeNumerosParIdent().back()));
    return R;
  }
  // The bytes of an older record in a format without article markers.
  static TBytes SansCanari(TBytes AOctets) {
    // The marker is the first four bytes of what OctetsChampParChamp builds, so the buffer must
    // hold at least those. AOctets is taken by value, so the caller's bytes stay whole.
    AOctets.erase(AOctets.begin(), AOctets.begin() + 4);
    return AOctets;
  }
};

// Two checks: the stored size of each record type, then the type each table uses for a given
// product, version and edition. A changed size means that existing bases would no longer be read
// field for field.
TEST_F(ClassesCivilitesStockees, LeLayoutSuitLeGenreLaVersionEtLEdition) {
  EXPECT_EQ(InfoType<TypeNetCivilite>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetCiviliteVLTAvant12_0_0>()->FTailleStockee, 46);
  EXPECT_EQ(InfoType<TypeNetCiviliteVLTAvant11_0_0>()->FTailleStockee, 28);
  EXPECT_EQ(InfoType<TypeNetCiviliteKRTAvant1600>()->FTailleStockee, 16);
  // The 8 bytes leave out the characters of the name, which follow the record: the test of the
  // current records counts them separately.
  EXPECT_EQ(InfoType<TypeNetCompagnieAssurance>()->FTailleStockee, 8);
  EXPECT_EQ(InfoType<TypeNetClasse>()->FTailleStockee, 141);
  EXPECT_EQ(InfoType<TypeNetClasseDastrelVLTAvant11_0_0>()->FTailleStockee, 184);
  EXPECT_EQ(InfoType<TypeNetClasseVLTAvant11_0_0>()->FTailleStockee, 184);
  EXPECT_EQ(InfoType<TypeNetClasseVLTAvant12_0_0>()->FTailleStockee, 196);
  EXPECT_EQ(InfoType<TypeNetClasseVLTAvantDorvan>()->FTailleStockee, 186);
  EXPECT_EQ(InfoType<TypeNetClasseKRTAvant1600>()->FTailleStockee, 220);
  EXPECT_EQ(InfoType<TypeNetClasseKRTAvantDorvan>()->FTailleStockee, 191);
  EXPECT_EQ(InfoType<TypeNetClasseHistorique>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetClasseHistoriqueKRTAvant20_0_0>()->FTailleStockee, 8);

  // The layout of each table (nullptr: not stored in that base).
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Dastrel;
    const char16_t* Civilite;
    const char16_t* Compagnie;
    const char16_t* Classe;
    const char16_t* Historique;
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {10, 9}, true, u"TNetCiviliteVLTAvant11_0_0", nullptr, u"TNetClasseDastrelVLTAvant11_0_0", nullptr},
      {PQV_VELTRAC, {10, 9}, false, u"TNetCiviliteVLTAvant11_0_0", nullptr, u"TNetClasseVLTAvant11_0_0", nullptr},
      {PQV_VELTRAC, {11, 5}, false, u"TNetCiviliteVLTAvant12_0_0", nullptr, u"TNetClasseVLTAvant12_0_0", nullptr},
      {PQV_VELTRAC, {12, 0, 0, 0}, false, u"TNetCivilite", nullptr, u"TNetClasseVLTAvantDorvan", u"TNetClasseHistorique"},
      {PQV_VELTRAC, {19, 9}, false, u"TNetCivilite", nullptr, u"TNetClasseVLTAvantDorvan", u"TNetClasseHistorique"},
      {PQV_VELTRAC, {20, 0, 0, 0}, false, u"TNetCivilite", u"TNetCompagnieAssurance", u"TNetClasse", u"TNetClasseHistorique"},
      {PQV_KRT, {15, 9}, false, u"TNetCiviliteKRTAvant1600", nullptr, u"TNetClasseKRTAvant1600", nullptr},
      {PQV_KRT, {16, 0, 0, 0}, false, u"TNetCivilite", nullptr, u"TNetClasseKRTAvantDorvan",
       u"TNetClasseHistoriqueKRTAvant20_0_0"},
      {PQV_KRT, {21}, false, u"TNetCivilite", u"TNetCompagnieAssurance", u"TNetClasse", u"TNetClasseHistorique"},
      {PQV_DORVAN, {19, 9}, false, nullptr, nullptr, nullptr, nullptr},
      {PQV_DORVAN, {20, 0, 0, 0}, false, u"TNetCivilite", u"TNetCompagnieAssurance", u"TNetClasse", u"TNetClasseHistorique"},
      {PQV_ZQ, {9}, false, u"TNetCivilite", nullptr, u"TNetClasse", u"TNetClasseHistorique"},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    // One base object serves all the cases, so its stored side is renewed before each load; the
    // tables expected for one case must not come from the one before.
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " "
                                    << C.Dastrel);
    const std::pair<const char16_t*, const char16_t*> Attendus[] = {{u"CIVILITE", C.Civilite},
                                                                     {u"COMPAGNIEASSURANCE", C.Compagnie},
                                                                     {u"CLASSE", C.Classe},
                                                                     {u"CLASSEHISTORIQUE", C.Historique}};
    for (const auto& [Nom, Layout] : Attendus) {
      TNetXi* Table = Base.Net().TrouverNetXi(Nom);
      // Compares two null tests, so it fails both when a table is missing and when one exists that
      // the case says is not stored. For PQV_DORVAN 19.9 all four must be absent.
      ASSERT_EQ(Table != nullptr, Layout != nullptr) << StringVersUtf8(Nom);
      if (Table) { EXPECT_EQ(Table->ClasseObjet().NomClasse(), Layout); }
    }
  }
}

// Writes each record from one base and reads it into another of the same version. Two bases are
// needed so that the record read is a new one and its references must be found again in the second
// base.
TEST_F(ClassesCivilitesStockees, LesEnregistrementsCourantsSontRelusALIdentique) {
  TBaseDorEssai Base, Relue;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  Relue.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  const TReferences R = References(Base);
  // The same idents as in Base, but the record numbers belong to Relue. The expected values below
  // therefore take their references from RR, not from R.
  const TReferences RR = References(Relue);
  TRef<IErreur> Erreur;

  const TypeCivilite Civilite{7, OCC_Pre_Madame, u"Mme"};
  // The record is created in memory first, because Ecrire takes a record number. Erreur is shared
  // by the whole test and not cleared between steps, so an error at one step also shows in the
  // later checks.
  TBytes Octets = Ecrire(Stockee(Base, u"CIVILITE"), Base.Xi().Table<TXiCivilite>()->CreerArticleSansControle(Civilite),
                         Erreur);
  EXPECT_FALSE(Erreur);
  Lire<TypeCivilite>(Stockee(Relue, u"CIVILITE"), Octets, Erreur);
  EXPECT_FALSE(Erreur);
  // Looked up by ident, the one key that holds in both bases, then compared as a whole record, so
  // a field lost on the way makes the comparison fail.
  EXPECT_EQ(Relue.Xi().Table<TXiCivilite>()->Lire(Relue.Xi().Table<TXiCivilite>()->NumeroDeIdent(7)), Civilite);

  const TypeCompagnieAssurance Compagnie{3, u"Mutuelle"};
  Octets = Ecrire(Stockee(Base, u"COMPAGNIEASSURANCE"),
                  Base.Xi().Table<TXiCompagnieAssurance>()->CreerArticleSansControle(Compagnie), Erreur);
  EXPECT_FALSE(Erreur);
  // Twenty bytes in all. "Mutuelle" has eight ASCII letters, hence eight bytes of UTF-8, which
  // leaves no room for a terminator or padding.
  EXPECT_EQ(Octets.size(), 4u + 8u + 8u);  // the marker, the record, the name's UTF-8
  Lire<TypeCompagnieAssurance>(Stockee(Relue, u"COMPAGNIEASSURANCE"), Octets, Erreur);
  EXPECT_FALSE(Erreur);
  auto& Compagnies = *Relue.Xi().Table<TXiCompagnieAssurance>();
  EXPECT_EQ(Compagnies.Lire(Compagnies.NumeroDeIdent(3)), Compagnie);

  const TypeClasseHistorique Historique{9, u"3E B 2019", R.Niveau};
  Octets = Ecrire(Stockee(Base, u"CLASSEHISTORIQUE"),
                  Base.Xi().Table<TXiClasseHistorique>()->CreerArticleSansControle(Historique), Erreur);
  EXPECT_FALSE(Erreur);
  Lire<TypeClasseHistorique>(Stockee(Relue, u"CLASSEHISTORIQUE"), Octets, Erreur);
  EXPECT_FALSE(Erreur);
  auto& Historiques = *Relue.Xi().Table<TXiClasseHistorique>();
  EXPECT_EQ(Historiques.Lire(Historiques.GetNumeroDeNomExact(u"3E B 2019")),
            (TypeClasseHistorique{9, u"3E B 2019", RR.Niveau}));
  // The name typed in lower case must lead to the same record as the exact one.
  EXPECT_EQ(Historiques.GetNumeroDeNom(u"3e b 2019", true), Historiques.GetNumeroDeNomExact(u"3E B 2019"));

  // Starts from the table's initial content and then sets a value in many fields, so that a field
  // skipped or swapped by the conversion shows up in the final comparison.
  TypeClasse K;
  Base.Xi().Table<TXiClasse>()->InitialiserContenu(K);
  K.Ident = 12;
  K.Nom = u"4E A";
  K.GenreNotation = Semestrielle;
  K.NumeroNiveau = R.Niveau;
  K.NumeroContraintes = R.Contraintes;
  K.NumeroEtablissementBase = R.Etablissement;
  K.NumeroMaquetteReleve = R.Maquette;
  K.Infos = u"Bilangue";
  K.Effectif = 28;
  K.Couleur = 0x123456;
  // The half after the point checks that the date goes through as a floating-point value and is
  // not cut to a whole day.
  K.DatesSaisieOrientations[DSO_Avis] = 46000.5;
  K.PublierSaisieOrientations[PSO_Decision] = true;
  K.DatePublierBrevet = 46100;
  K.SuffixePourGroupe = u"_4A";
  Octets = Ecrire(Stockee(Base, u"CLASSE"), Base.Xi().Table<TXiClasse>()->CreerArticleSansControle(K), Erreur);
  EXPECT_FALSE(Erreur) << (Erreur ? StringVersUtf8(MessagesErreur(Erreur.get())) : "");
  Lire<TypeClasse>(Stockee(Relue, u"CLASSE"), Octets, Erreur);
  EXPECT_FALSE(Erreur) << (Erreur ? StringVersUtf8(MessagesErreur(Erreur.get())) : "");
  auto& Classes = *Relue.Xi().Table<TXiClasse>();
  // Starts from what was written and changes what may differ after reading: the four references,
  // which become the numbers of the second base, and the three flags below.
  TypeClasse Attendue = K;
  Attendue.NumeroNiveau = RR.Niveau;
  Attendue.NumeroContraintes = RR.Contraintes;
  Attendue.NumeroEtablissementBase = RR.Etablissement;
  Attendue.NumeroMaquetteReleve = RR.Maquette;
  // These flags are stated outright rather than taken from K: a class read from this layout must
  // come back visible and not extracted, whatever the written record held.
  Attendue.EstExtrait = false;
  Attendue.EstExtraitPostBac = false;
  Attendue.Visible = true;
  EXPECT_EQ(Classes.Lire(Classes.NumeroDeIdent(12)), Attendue);
}

// A level and a class's constraints record go out and come back field by field, their sets as
// one byte each; a set byte with bits outside its type is an error of the record, read as the
// empty set; a level's deletion converts nothing.
TEST_F(ClassesCivilitesStockees, NiveauxEtContraintesRelusALIdentique) {
  TBaseDorEssai Base, Relue;
  Base.Charger(PQV_VELTRAC, {21});
  Relue.Charger(PQV_VELTRAC, {21});
  auto& Niveaux = *Base.Xi().Table<TXiNiveau>();
  TypeNiveau N;
  Niveaux.InitialiserContenu(N);
  N.Ident = 3;
  N.OrigineCreation = OCN_Pre_4EME;
  N.Libelle = u"4ème";
  N.TexteInformatif = u"Cycle 4";
  N.PublierTexteInformatif = true;
  N.OptionsDemandeFamille = {ODF_AvecOptions, ODF_AvecAvisConseil};
  N.OptionsDecisionOrientation = {ODO_AvecCommentaireConseil};
  // A negative value checks that the stored field keeps its sign.
  N.NombreMaxDemandeFamille = -2;
  auto& Contraintes = *Base.Xi().Table<TXiContraintesClasse>();
  TypeContraintesClasse C;
  Contraintes.InitialiserContenu(C);
  C.Ident = 4;
  C.TravailEnDemiJournee = true;
  C.MaxHeuresParJour = 7;
  C.MaxApresMidisTravailles = 3;
  C.NombreHeuresEcourteesAuPlusTard = 2;
  // 0x45 is bits 0, 2 and 6. Bit 6 is the last day of the week, so the highest bit a valid set may
  // have is covered.
  C.JoursConcernesDemiPension = TMethodesJoursSemaine::CardinalEnEnsemble(0x45);
  TRef<IErreur> Erreur;
  // Ecrire is an argument of Lire, so the bytes are complete before the reading starts. The same
  // Erreur passes through both writes and both reads and is checked once after them.
  Lire<TypeNiveau>(Stockee(Relue, u"NIVEAU"), Ecrire(Stockee(Base, u"NIVEAU"), Niveaux.CreerArticleSansControle(N), Erreur),
                   Erreur);
  Lire<TypeContraintesClasse>(Stockee(Relue, u"CONTRAINTESCLASSE"),
                              Ecrire(Stockee(Base, u"CONTRAINTESCLASSE"), Contraintes.CreerArticleSansControle(C), Erreur),
                              Erreur);
  EXPECT_FALSE(Erreur) << (Erreur ? StringVersUtf8(MessagesErreur(Erreur.get())) : "");
  auto& NiveauxRelus = *Relue.Xi().Table<TXiNiveau>();
  auto& ContraintesRelues = *Relue.Xi().Table<TXiContraintesClasse>();
  // Number 0 means that the ident was not found, so the test stops here instead of reading a
  // record that does not exist.
  ASSERT_NE(NiveauxRelus.NumeroDeIdent(3), 0u);
  EXPECT_EQ(NiveauxRelus.Lire(NiveauxRelus.NumeroDeIdent(3)), N);
  ASSERT_NE(ContraintesRelues.NumeroDeIdent(4), 0u);
  EXPECT_EQ(ContraintesRelues.Lire(ContraintesRelues.NumeroDeIdent(4)), C);

  TypeNetNiveau NetNiveau{};
  NetNiveau.Ident = 8;
  NetNiveau.Libelle = u"Abîmé";
  // 0x21 also has bit 0, which is a valid option. The record must still come back with an empty
  // set: the valid bit is not kept on its own.
  NetNiveau.OptionsDemandeFamille = 0x21;  // bit 5: past the five options
  Erreur.Vider();
  Lire<TypeNiveau>(Stockee(Relue, u"NIVEAU"), OctetsChampParChamp(NetNiveau), Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesErreur(Erreur.get()).find(u"TypeOptionDemandeFamille"), String::npos);
  // The test leaves open whether a faulty record is kept. If it is, its set must be empty.
  if (const Cardinal Lu = NiveauxRelus.NumeroDeIdent(8)) { EXPECT_TRUE(NiveauxRelus.Lire(Lu).OptionsDemandeFamille.EstVide()); }
  TypeNetContraintesClasse NetContraintes{};
  NetContraintes.Ident = 9;
  NetContraintes.JoursConcernesDemiPension = 0x81;  // bit 7: past Sunday
  // The error of the level must go before the next read; otherwise the check that follows would
  // pass on the old one.
  Erreur.Vider();
  Lire<TypeContraintesClasse>(Stockee(Relue, u"CONTRAINTESCLASSE"), OctetsChampParChamp(NetContraintes), Erreur);
  EXPECT_TRUE(Erreur);

  TypeNiveau Supprime{};
  TypeNetNiveau Net{};
  Net.Ident = 3;
  Net.Libelle = u"4ème";
  // Calls the record conversion directly instead of going through bytes. Net carries ident 3 and a
  // label, while Supprime starts zeroed and must still have ident 0 and an empty label afterwards.
  Stockee(Relue, u"NIVEAU").LireEnregistrementNet(&Net, &Supprime, Erreur, 2);
  EXPECT_EQ(Supprime.Ident, 0u);
  EXPECT_TRUE(Supprime.Libelle.empty());
}

// A stored enumeration out of range is an error of its record, never a value out of range.
TEST_F(ClassesCivilitesStockees, UneEnumerationHorsBornesEstUneErreurDeLArticle) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  TypeNetCivilite Civilite{};
  Civilite.Ident = 4;
  // A raw byte, since the stored field is wider than the enumeration: 9 is none of the origins.
  // The error message must name the type concerned, so that the field can be found.
  Civilite.OrigineCreation = 9;
  Civilite.Nom = u"Dr";
  TRef<IErreur> Erreur;
  Lire<TypeCivilite>(Stockee(Base, u"CIVILITE"), OctetsChampParChamp(Civilite), Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesErreur(Erreur.get()).find(u"TypeOrigineCreationCivilite"), String::npos);
  auto& Civilites = *Base.Xi().Table<TXiCivilite>();
  // If the record is kept, the origin falls back to the user's, so the civility is not taken for a
  // built-in one.
  if (const Cardinal N = Civilites.NumeroDeIdent(4)) { EXPECT_EQ(Civilites.Lire(N).OrigineCreation, OCC_Utilisateur); }

  // Created after the civility part because only the class below refers to other records.
  const TReferences R = References(Base);
  TypeNetClasse K{};
  K.Ident = 5;
  K.OrigineCreation = static_cast<TypeOrigineCreationClasse>(200);
  K.GenreNotation = static_cast<TypeGenreNotation>(77);
  K.Nom = u"5E";
  // The ident that References gives to the constraints record. The establishment's ident on the
  // next line is read back from its table instead.
  K.IdentContraintes = 50;
  K.IdentEtablissementBase = Base.Xi().Table<TXiEtablissementBase>()->IdentDeNumero(R.Etablissement);
  // Without this the assertion below would be met by the civility's error, whatever the class did.
  Erreur.Vider();
  Lire<TypeClasse>(Stockee(Base, u"CLASSE"), OctetsChampParChamp(K), Erreur);
  ASSERT_TRUE(Erreur);
  auto& Classes = *Base.Xi().Table<TXiClasse>();
  // Both fields are wrong in the same record, and each falls back to its own default: a user's
  // class with no notation kind.
  if (const Cardinal N = Classes.NumeroDeIdent(5)) {
    EXPECT_EQ(Classes.Lire(N).OrigineCreation, OCCL_Utilisateur);
    EXPECT_EQ(Classes.Lire(N).GenreNotation, Aucun);
  }
}

// An older civility's origin comes from its name, as the product that wrote it named them.
TEST_F(ClassesCivilitesStockees, UneAncienneCiviliteTireSonOrigineDeSonNom) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* Nom;
    TypeOrigineCreationCivilite Origine;
  };
  // The pairs that matter: "M,Mme" is the joint title in PQV_KRT but a user's name in PQV_VELTRAC,
  // and " mlle " is recognised in spite of its spaces and lower case.
  const TCas Cas[] = {
      {PQV_VELTRAC, {10}, u"M. et Mme", OCC_Pre_MonsieurMadame}, {PQV_VELTRAC, {11}, u" mlle ", OCC_Pre_Mademoiselle},
      {PQV_VELTRAC, {11}, u"M,Mme", OCC_Utilisateur},            {PQV_KRT, {15}, u"M,Mme", OCC_Pre_MonsieurMadame},
      {PQV_KRT, {15}, u"M.", OCC_Pre_Monsieur},                  {PQV_KRT, {15}, u"Dr", OCC_Utilisateur},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Nom));
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    TBytes Octets;
    // Each branch builds the layout that the loaded base expects. The two oldest have no marker,
    // hence SansCanari, while the layout of version 11 has one. A wrong choice would shift the
    // fields or leave bytes unread, which Lire checks.
    if (C.Produit == PQV_KRT) {
      TypeNetCiviliteKRTAvant1600 N{};
      N.Ident = 3;
      N.Libelle.Affecter(C.Nom);
      Octets = SansCanari(OctetsChampParChamp(N));
    } else if (VersionInferieure(Base.Net().GetVersion(), CreerVersion({11}))) {
      TypeNetCiviliteVLTAvant11_0_0 N{};
      N.Ident = 3;
      N.Nom.Affecter(C.Nom);
      Octets = SansCanari(OctetsChampParChamp(N));
    } else {
      TypeNetCiviliteVLTAvant12_0_0 N{};
      N.Ident = 3;
      N.Nom.Affecter(C.Nom);
      Octets = OctetsChampParChamp(N);
    }
    TRef<IErreur> Erreur;
    Lire<TypeCivilite>(Stockee(Base, u"CIVILITE"), Octets, Erreur);
    EXPECT_FALSE(Erreur);
    auto& Civilites = *Base.Xi().Table<TXiCivilite>();
    ASSERT_NE(Civilites.NumeroDeIdent(3), 0u);
    // The name comes back as it was stored: " mlle " keeps its spaces, so the trimming serves the
    // comparison and not the data.
    EXPECT_EQ(Civilites.Lire(Civilites.NumeroDeIdent(3)), (TypeCivilite{3, C.Origine, C.Nom}));
  }
}

// The four built-in civilities: found by origin, else by label (which takes the origin), else
// created; renamed in the timetabling product's bases before 16; nothing made read only.
TEST_F(ClassesCivilitesStockees, LesCivilitesPredefiniesSontTrouveesOuCreees) {
  // Existantes lists the records present before the run, in rising ident order, because the
  // counter is set from the last one. Predefinies is the number of built-in civilities the table
  // must know after the run.
  struct TCas {
    const char* Nom;
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    std::vector<TypeCivilite> Existantes;
    bool LectureSeule;
    std::vector<TypeCivilite> Attendues;  // in ident order
    size_t Predefinies;
  };
  // In "a user's Mme", record 8 takes the built-in origin and the three others get idents 9, 10
  // and 11. In "read only", the old joint title keeps its name and the user's "Mme" its origin,
  // yet both count as found, which gives 2.
  const TCas Cas[] = {
      {"new base", PQV_VELTRAC, {21}, {}, false,
       {{1, OCC_Pre_Monsieur, u"M."}, {2, OCC_Pre_Mademoiselle, u"Mlle"}, {3, OCC_Pre_Madame, u"Mme"},
        {4, OCC_Pre_MonsieurMadame, u"M. et Mme"}}, 4},
      {"a user's Mme", PQV_VELTRAC, {21}, {{8, OCC_Utilisateur, u"Mme"}}, false,
       {{8, OCC_Pre_Madame, u"Mme"}, {9, OCC_Pre_Monsieur, u"M."}, {10, OCC_Pre_Mademoiselle, u"Mlle"},
        {11, OCC_Pre_MonsieurMadame, u"M. et Mme"}}, 4},
      {"joint title renamed", PQV_KRT, {15}, {{5, OCC_Pre_MonsieurMadame, u"M,Mme"}}, false,
       {{5, OCC_Pre_MonsieurMadame, u"M. et Mme"}, {6, OCC_Pre_Monsieur, u"M."}, {7, OCC_Pre_Mademoiselle, u"Mlle"},
        {8, OCC_Pre_Madame, u"Mme"}}, 4},
      {"read only", PQV_KRT, {15}, {{5, OCC_Pre_MonsieurMadame, u"M,Mme"}, {6, OCC_Utilisateur, u"Mme"}}, true,
       {{5, OCC_Pre_MonsieurMadame, u"M,Mme"}, {6, OCC_Utilisateur, u"Mme"}}, 2},
      {"kind 1 below 20, not stored", PQV_DORVAN, {19}, {}, false,
       {{1, OCC_Pre_Monsieur, u"M."}, {2, OCC_Pre_Mademoiselle, u"Mlle"}, {3, OCC_Pre_Madame, u"Mme"},
        {4, OCC_Pre_MonsieurMadame, u"M. et Mme"}}, 4},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    auto& Civilites = *Base.Xi().Table<TXiCivilite>();
    for (const TypeCivilite& E : C.Existantes) Civilites.CreerArticleSansControle(E);
    // New civilities take the idents after this value: from 5 the three created ones get 6, 7 and
    // 8. The test for an empty list is needed because back() requires an element.
    if (!C.Existantes.empty()) Civilites.SetCompteurIdent(C.Existantes.back().Ident);
    Base.Xi().InitialiserArticlesInitiaux(&TXiCivilite::Classe(), C.LectureSeule);
    std::vector<TypeCivilite> Lues;
    // Read in ident order, the order of Attendues; the two vectors are compared by position.
    for (Cardinal N : Civilites.ListeNumerosParIdent()) Lues.push_back(Civilites.Lire(N));
    EXPECT_EQ(Lues, C.Attendues);
    EXPECT_EQ(static_cast<size_t>(Civilites.NumerosCivilitesPredefinies.Count()), C.Predefinies);
    // A second run changes nothing.
    Base.Xi().InitialiserArticlesInitiaux(&TXiCivilite::Classe(), C.LectureSeule);
    EXPECT_EQ(Civilites.NombreArticles(), C.Attendues.size());
  }
}


// This product's older classes: the council dates handed over by notation kind, a constraints
// record of the defaults, the published flags of the layouts below 12; below 12 a class that had
// left becomes a history class whose ident the old one translates to.
TEST_F(ClassesCivilitesStockees, LesAnciennesClassesDuProduitDonnentDatesContraintesEtHistoriques) {
  // Declared before the base, so that the services are in place when it loads and are destroyed
  // after it.
  TServicesConversionPublies Services;
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 2});
  const TReferences R = References(Base);
  // Converters belong to the stored table and keep what the reading of the classes hands them, so
  // the test fetches them from this table and not from a separate set.
  auto* Convertisseurs = Stockee(Base, u"CLASSE").GetConvertisseurs();
  ASSERT_TRUE(Convertisseurs);
  auto* Dates = ConvertisseurAvantDorvan<TConvertisseurClasseVLTDateConseils>(Convertisseurs,
                                                                              CNomConvertisseurClasseDateConseils);
  auto* Separation =
      ConvertisseurAvantDorvan<TConvertisseurClasseHistorique>(Convertisseurs, CNomConvertisseurClasseHistorique);
  ASSERT_TRUE(Dates && Separation);

  // Builds a class of the layout before 12 and reads it. Only the ident, name, notation kind and
  // departure flag vary; the dates are the same for all, so the difference between the entries
  // below comes from the notation kind.
  const auto Classe = [&](Cardinal AIdent, const char16_t* ANom, TypeGenreNotation AGenre, bool AHistorique) {
    TypeNetClasseVLTAvant12_0_0 N{};
    N.Ident = AIdent;
    N.Nom.Affecter(ANom);
    N.GenreNotation = static_cast<Byte>(AGenre);
    // The ident that References gives to the level.
    N.IdentNiveau = 40;
    N.IdentMaquetteReleve = Base.Xi().Table<TXiMaquetteReleve>()->IdentDeNumero(R.Maquette);
    // Three distinct values, so that each entry shows which slot it came from: 100 for slot 0, 101
    // for slot 1 and 102 for slot 2.
    N.DatesConseil = {100, 101, 102};
    N.Historique = AHistorique;
    N.DatesSaisieOrientations[DSO_Decision] = 45000;
    TRef<IErreur> Erreur;
    Lire<TypeClasse>(Stockee(Base, u"CLASSE"), OctetsChampParChamp(N), Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(ANom);
  };
  Classe(1, u"6A", Trimestrielle, false);
  Classe(2, u"5A", Semestrielle, false);
  Classe(3, u"4A", Annuelle, false);
  Classe(4, u"3A", Aucun, false);
  // The class that had left has a notation kind and dates like the first one, which shows that its
  // departure alone keeps it out of the entries.
  Classe(11, u"3Z", Trimestrielle, true);

  // Each entry is the class ident, the rank of the period and the date. With three terms, ranks 0,
  // 1 and 2 take slots 1, 2 and 0, hence 101, 102 and 100. With two semesters, ranks 3 and 4 take
  // slots 1 and 2. The annual class gives rank 5 slot 0, and the class without a notation kind
  // gives nothing.
  const std::vector<TypeDateConseilClasse> Entrees = {{1, 0, 101}, {1, 1, 102}, {1, 2, 100}, {2, 3, 101},
                                                      {2, 4, 102}, {3, 5, 100}};
  EXPECT_EQ(Dates->Entrees(), Entrees);

  auto& Classes = *Base.Xi().Table<TXiClasse>();
  EXPECT_EQ(Classes.NombreArticles(), 4u);
  const TypeClasse K = Classes.Lire(Classes.NumeroDeIdent(1));
  EXPECT_EQ(K.Nom, u"6A");
  EXPECT_EQ(K.NumeroNiveau, R.Niveau);
  EXPECT_EQ(K.DatesSaisieOrientations[DSO_Decision], 45000);
  // The lambda sets none of these flags; they come from the conversion. EstExtrait is true here,
  // whereas a class of the current layout reads back with false.
  EXPECT_TRUE(K.PublierBrevet && K.PublierCompetence && K.EstExtrait && K.Visible);
  EXPECT_FALSE(K.EstExtraitPostBac);
  ASSERT_NE(K.NumeroContraintes, 0u);
  // The class has its own constraints record, not the one that References had put in the base.
  EXPECT_NE(K.NumeroContraintes, R.Contraintes);

  // The class that had left: a history class of its name and level, not a class.
  EXPECT_EQ(Classes.ChercherParNomExact(u"3Z"), 0u);
  auto& Historiques = *Base.Xi().Table<TXiClasseHistorique>();
  const Cardinal H = Historiques.GetNumeroDeNomExact(u"3Z");
  ASSERT_NE(H, 0u);
  EXPECT_EQ(Historiques.Lire(H).NumeroNiveau, R.Niveau);
  bool Historique = false;
  // The old ident 11 now leads to the history record's ident, and the flag tells the caller which
  // of the two tables the result belongs to.
  EXPECT_EQ(Separation->TranslaterAvecHistorique(11, Historique), Historiques.IdentDeNumero(H));
  EXPECT_TRUE(Historique);
  EXPECT_EQ(Separation->NiveauDeClasse(11), R.Niveau);
  // A class still present keeps its ident. The flag was true from the call above, so this also
  // checks that the method resets it.
  EXPECT_EQ(Separation->TranslaterAvecHistorique(1, Historique), 1u);
  EXPECT_FALSE(Historique);
  // Five classes were read and one had left, so the conversion services must have been told of
  // exactly one history class.
  ASSERT_EQ(Services->FClassesHistoriques.size(), 1u);

  // Once the base is read, each date goes to the class's relation to the built-in period of its
  // rank; an entry without that relation (the third term, the year) is skipped.
  auto& Periodes = *Base.Xi().Table<TXiPeriodeNotation>();
  auto& Relations = *Base.Xi().Table<TXiRelationPeriodeNotationClasse>();
  std::array<Cardinal, 6> P{};
  // One period for each rank from 0 to 5, the ranks used in the entries above. Declaring them as
  // built-in lets the dates find a period by its rank.
  for (Integer G = 0; G < 6; ++G) {
    TypePeriodeNotation Periode{};
    Periode.Ident = 500 + G;
    Periode.Libelle = u"Période " + IntToStr(G);
    P[G] = Periodes.CreerArticleSansControle(Periode);
    ASSERT_NE(P[G], 0u);
    Periodes.SetNumeroPeriodePredefinie(P[G], static_cast<TypeGenrePeriodeNotation>(G));
  }
  const auto Relation = [&](Cardinal AIdentClasse, Cardinal APeriode) {
    TypeRelationPeriodeNotationClasse Rel;
    Relations.InitialiserContenu(Rel);
    // The count grows with each creation and nothing is deleted, so the idents are 600, 601, 602
    // and 603.
    Rel.Ident = 600 + Relations.NombreArticles();
    Rel.NumeroClasse = Classes.NumeroDeIdent(AIdentClasse);
    Rel.NumeroPeriodeNotation = APeriode;
    return Relations.CreerArticleSansControle(Rel);
  };
  // Class 2 works by semester, but Autre ties it to the first term. No entry pairs class 2 with
  // that period, so Autre must stay without a date.
  const Cardinal T1 = Relation(1, P[pnTrimestre1]), T2 = Relation(1, P[pnTrimestre2]),
                 S1 = Relation(2, P[pnSemestre1]), Autre = Relation(2, P[pnTrimestre1]);
  // The dates wait in the converter until this call, because the relations that receive them are
  // not there while the classes are being read.
  Convertisseurs->TraiterPostLecture();
  EXPECT_EQ(Relations.Lire(T1).DateConseilSaisie, 101);
  EXPECT_EQ(Relations.Lire(T2).DateConseilSaisie, 102);
  EXPECT_EQ(Relations.Lire(S1).DateConseilSaisie, 101);
  EXPECT_EQ(Relations.Lire(Autre).DateConseilSaisie, 0);
  // The entries for class 1 at rank 2, class 2 at rank 4 and class 3 at rank 5 have no relation,
  // and none is created for them.
  EXPECT_EQ(Relations.NombreArticles(), 4u);
  EXPECT_EQ(Classes.NombreArticles(), 4u);
}

// The timetabling product's classes: the empty teacher is no principal teacher; below 16 the
// timetable constraints the class held become its constraints record.
TEST_F(ClassesCivilitesStockees, LesAnciennesClassesDeLEmploiDuTempsDonnentLeursContraintes) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15});
  const TReferences R = References(Base);
  auto& Professeurs = *Base.Xi().Table<TXiProfesseur>();
  TypeProfesseur P;
  Professeurs.InitialiserContenu(P);
  P.Ident = 60;
  const Cardinal Vide = Professeurs.CreerArticleSansControle(P);
  // The table must know which teacher is the empty one before the class is read: the conversion
  // compares the principal teachers with it.
  Professeurs.SetNumeroProfesseurVide(Vide);
  TypeNetClasseKRTAvant1600 N{};
  N.Ident = 6;
  N.Nom.Affecter(u"2NDE 1");
  N.Infos.Affecter(u"Euro");
  N.Effectif = 31;
  N.TravailEnDemiJournee = true;
  N.MaxHeuresParJour = 7;
  N.NombreHeuresEcourteesAuPlusTard = 2;
  // 0x85 is bits 0, 2 and 7. Bit 7 is no day, and this older layout drops it without an error,
  // which leaves 0x05 below. The current constraints record reports such a bit instead.
  N.JoursConcernesDemiPension = 0x85;
  N.IdentProfPrincipal = Professeurs.IdentDeNumero(Vide);
  N.IdentProfPrincipal2 = N.IdentProfPrincipal;
  // The older establishments' table gives their new idents.
  N.IdentEtablissement = 7;
  TDictionnaireConvertisseurs* Convertisseurs = Stockee(Base, u"CLASSE").GetConvertisseurs();
  ASSERT_TRUE(Convertisseurs);
  // Checked before use: the translation added below goes into this converter by name.
  ASSERT_TRUE(Convertisseurs->Get(u"SuppressionEtablissementKRTAvantDorvan"));
  // Does by hand what reading the older establishments would have done: old ident 7 now leads to
  // the establishment made by References. The class read below must end up with that record.
  Convertisseurs->AjouterTranslation(u"SuppressionEtablissementKRTAvantDorvan", 7,
                                     Base.Xi().Table<TXiEtablissementBase>()->IdentDeNumero(R.Etablissement));
  TRef<IErreur> Erreur;
  Lire<TypeClasse>(Stockee(Base, u"CLASSE"), SansCanari(OctetsChampParChamp(N)), Erreur);
  EXPECT_FALSE(Erreur) << (Erreur ? StringVersUtf8(MessagesErreur(Erreur.get())) : "");
  auto& Classes = *Base.Xi().Table<TXiClasse>();
  ASSERT_NE(Classes.NumeroDeIdent(6), 0u);
  const TypeClasse K = Classes.Lire(Classes.NumeroDeIdent(6));
  EXPECT_EQ(K.Infos, u"Euro");
  EXPECT_EQ(K.Effectif, 31u);
  // Both principal teachers named an existing record, number Vide, and still come back as 0, since
  // that record is the empty teacher.
  EXPECT_EQ(K.NumeroProfPrincipal, 0u);
  EXPECT_EQ(K.NumeroProfPrincipal2, 0u);
  EXPECT_EQ(K.NumeroEtablissementBase, R.Etablissement);
  ASSERT_NE(K.NumeroContraintes, 0u);
  // The timetable fields were part of the class in this layout and are now reached through the
  // number of its constraints record.
  const TypeContraintesClasse C = Base.Xi().Table<TXiContraintesClasse>()->Lire(K.NumeroContraintes);
  EXPECT_TRUE(C.TravailEnDemiJournee);
  EXPECT_EQ(C.MaxHeuresParJour, 7u);
  EXPECT_EQ(C.NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(C.JoursConcernesDemiPension), 0x05u);
}

// The empty class: created once (a second run finds it), found by its empty name, nothing made
// read only; saved without level or report template, where another class without a level is an
// error.
TEST_F(ClassesCivilitesStockees, LaClasseVideEstCreeeUneFoisEtSeSauveSansNiveau) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  const TReferences R = References(Base);
  auto& Classes = *Base.Xi().Table<TXiClasse>();
  // The read-only run comes first, while the table is empty, so that a class created by mistake
  // would show in the count.
  Base.Xi().InitialiserArticlesInitiaux(&TXiClasse::Classe(), true);
  EXPECT_EQ(Classes.NombreArticles(), 0u);
  EXPECT_EQ(Classes.NumeroClasseVide(), 0u);
  Base.Xi().InitialiserArticlesInitiaux(&TXiClasse::Classe(), false);
  ASSERT_EQ(Classes.NombreArticles(), 1u);
  const Cardinal Vide = Classes.NumeroClasseVide();
  ASSERT_NE(Vide, 0u);
  EXPECT_EQ(Classes.Lire(Vide).OrigineCreation, OCCL_Vide);
  // Only the classes were initialised, so the empty class must have received its constraints
  // record in the same run.
  EXPECT_NE(Classes.Lire(Vide).NumeroContraintes, 0u);
  Base.Xi().InitialiserArticlesInitiaux(&TXiClasse::Classe(), false);
  EXPECT_EQ(Classes.NombreArticles(), 1u);
  EXPECT_EQ(Classes.NumeroClasseVide(), Vide);

  TypeClasse SansNiveau = Classes.Lire(Vide);
  // Level and template are set to 0 explicitly, so the save below tests their absence whatever the
  // creation had put there.
  SansNiveau.NumeroNiveau = 0;
  SansNiveau.NumeroMaquetteReleve = 0;
  ASSERT_TRUE(Classes.ModifierArticleSansControle(Vide, SansNiveau));
  TRef<IErreur> Erreur;
  Ecrire(Stockee(Base, u"CLASSE"), Vide, Erreur);
  EXPECT_FALSE(Erreur);
  TypeClasse Autre = SansNiveau;
  Autre.Ident = 30;
  Autre.Nom = u"1ERE S";
  Autre.OrigineCreation = OCCL_Utilisateur;
  // Gives the copy a report template, so the missing level is what sets it apart from a class that
  // can be saved. Its origin is changed as well, because the exception applies to the empty class.
  Autre.NumeroMaquetteReleve = R.Maquette;
  Ecrire(Stockee(Base, u"CLASSE"), Classes.CreerArticleSansControle(Autre), Erreur);
  EXPECT_TRUE(Erreur);

  // A class of empty name made by a user becomes the empty class.
  TBaseDorEssai Autre2;
  Autre2.Charger(PQV_VELTRAC, {21});
  // The returned numbers are not needed, but the records are put in place as in the first base.
  References(Autre2);
  auto& Classes2 = *Autre2.Xi().Table<TXiClasse>();
  // A copy of the user's class with its name cleared: the origin is still the user's, so the empty
  // name is what the run can recognise it by.
  TypeClasse SansNom = Autre;
  SansNom.Nom.clear();
  SansNom.NumeroContraintes = 0;
  const Cardinal N = Classes2.CreerArticleSansControle(SansNom);
  Autre2.Xi().InitialiserArticlesInitiaux(&TXiClasse::Classe(), false);
  // The existing record is taken over rather than joined by a second one: the count stays at 1 and
  // the number is still N, with the origin changed.
  EXPECT_EQ(Classes2.NombreArticles(), 1u);
  EXPECT_EQ(Classes2.NumeroClasseVide(), N);
  EXPECT_EQ(Classes2.Lire(N).OrigineCreation, OCCL_Vide);
}

// History classes: a missing level is an error of the record; a timetabling-product base from
// 16 to below 20 holding one is refused whole, with the table and the version named.
TEST_F(ClassesCivilitesStockees, LesClassesHistoriquesSansNiveauSontRefusees) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  TypeNetClasseHistorique H{};
  // The level's ident is left at zero by the initialisation, and that is the error expected.
  H.Ident = 3;
  H.Nom = u"TS2";
  TRef<IErreur> Erreur;
  Lire<TypeClasseHistorique>(Stockee(Base, u"CLASSEHISTORIQUE"), OctetsChampParChamp(H), Erreur);
  EXPECT_TRUE(Erreur);

  TBaseDorEssai Ancienne;
  Ancienne.Charger(PQV_KRT, {17});
  TNetXi& Table = Stockee(Ancienne, u"CLASSEHISTORIQUE");
  Table.SetNombreArticlesLus(0);
  // An empty table in this version is read without complaint, so what causes the refusal below is
  // the presence of a record.
  Table.DeserialiserContenu(essai::Lecteur(TBytes{}).get(), Erreur);
  EXPECT_FALSE(Erreur);
  TypeNetClasseHistoriqueKRTAvant20_0_0 A{};
  A.Ident = 3;
  A.Nom = u"TS2";
  // Here the refusal is an exception and not an entry in Erreur, as it concerns the whole base. It
  // leaves Lire before the position check, and reaching the line after the call means that the
  // record was accepted.
  try {
    Lire<TypeClasseHistorique>(Table, OctetsChampParChamp(A), Erreur);
    ADD_FAILURE() << "read";
  } catch (const EExceptionLectureFichier& E) {
    EXPECT_NE(E.Message().find(u"CLASSEHISTORIQUE"), String::npos) << StringVersUtf8(E.Message());
    EXPECT_NE(E.Message().find(u"17"), String::npos) << StringVersUtf8(E.Message());
  }
  // The refusal must come before anything is created, so the in-memory table is still empty.
  EXPECT_EQ(Ancienne.Xi().Table<TXiClasseHistorique>()->NombreArticles(), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
