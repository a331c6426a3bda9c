// The student imports over small delimited texts and a small current school base: how a row finds
// its student (exact key, matched, created), what it proposes and writes, and a preview.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <algorithm>
#include <optional>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "imports/MAJClassePostImport.h"
#include "imports/engine/ImportExportTxt.h"
#include "imports/product/VltImportExportEleve.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "imports/product/UtilitaireDor_Import.h"
#include "school/services/people/VltEleve.h"
#include "school/services/people/VltRelationEleveResponsable.h"
#include "school/services/teaching/VltRelationRessourceEleve.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"

namespace qv {
namespace test {
namespace {

constexpr TDateTime Aujourdhui = 46000;

// The built-in articles that a new class points to.
void ArticlesDesClasses(TBaseXiVlt& ABase, Cardinal& AIdent) {
  ABase.Table<TXiMaquetteReleve>()->SetNumeroMaquetteStandard(
      ArticleEssai<TXiMaquetteReleve>(ABase, AIdent, [](TypeMaquetteReleve&) {}));
  ABase.Table<TXiBulletin>()->SetNumeroBulletinStandard(ArticleEssai<TXiBulletin>(ABase, AIdent, [](TypeBulletin&) {}));
  ABase.Table<TXiEntete>()->SetNumeroEntetePrincipal(ArticleEssai<TXiEntete>(ABase, AIdent, [](TypeEnteteCP&) {}));
}

// The student import whose correspondence base (the first free number, 2) gets the built-in
// articles a stored base's start-up makes, as the server's does.
class TImportEleveEssai : public TImportEleve {
 public:
  void InitialiserImport(TCorrespondanceImport& ACorresp) override {
    TImportEleve::InitialiserImport(ACorresp);
    if (TBaseXiVlt* Correspondance = FEnSimulation ? nullptr : GetBaseXiVlt(2)) {
      PreparerEleves(*Correspondance);
      Cardinal Ident = 9000;
      ArticlesDesClasses(*Correspondance, Ident);
    }
  }
};

// A base over the year [45900, 46200], today 46000: classes 6A and 6B; Martin Jean (6A, born
// 40000, national number A1), Durand Paul (6A, no birth date), Petit Luc (6A, born 40100),
// Moreau Anne (6B, born 40200, national number C3).
class ImportEleves : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    FHorloge = DefinirHorloge([] { return Aujourdhui + 0.5; });
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, 46200, 45900);
    ArticlesDesClasses(*FBase, FIdent);
    K6A = ArticleEssai<TXiClasse>(*FBase, FIdent, [](TypeClasse& X) { X.Nom = u"6A"; });
    K6B = ArticleEssai<TXiClasse>(*FBase, FIdent, [](TypeClasse& X) { X.Nom = u"6B"; });
    Jean = EleveDeClasse(u"Martin", u"Jean", 40000, u"A1", K6A);
    Paul = EleveDeClasse(u"Durand", u"Paul", 0, u"", K6A);
    Luc = EleveDeClasse(u"Petit", u"Luc", 40100, u"", K6A);
    Anne = EleveDeClasse(u"Moreau", u"Anne", 40200, u"C3", K6B);
    FAfficheurMAJ = DefinirAfficheurMAJClassePostImport([this](const TContexteMAJClassePostImport&) {
      for (const Cardinal N : LignesMAJClassePostImport()) FChangements.push_back(TableMAJClassePostImport()->Lire(N));
      return Integer(2);
    });
    // The matching screen: the pairs noted, nothing applied.
    FAfficheurCorrespondance = DefinirAfficheurCorrespondanceEleve(
        [this](TUtilitaireCorrespondanceEleve& U, TAssociationCardinalCardinal&) {
          for (Cardinal L = 1; L <= Cardinal(U.NombreCorrespondanceEleve()); ++L)
            FCandidats.push_back(U.ContenuDeLigne(L).NumeroEleveVLT);
          return Boolean(false);
        });
  }
  void TearDown() override {
    DefinirAfficheurCorrespondanceEleve(std::move(FAfficheurCorrespondance));
    DefinirAfficheurMAJClassePostImport(std::move(FAfficheurMAJ));
    DefinirHorloge(std::move(FHorloge));
    BaseCourante::TearDown();
  }

  Cardinal EleveDeClasse(const String& ANom, const String& APrenom, TDateTime ANaissance, const String& ANational,
                         Cardinal AClasse) {
    const Cardinal E = ArticleEssai<TXiEleve>(*FBase, FIdent, [&](TypeEleve& X) {
      X.Nom = ANom, X.Prenom = APrenom, X.InfoNaissance.Date = ANaissance, X.NumeroNational = ANational;
      X.NumeroAuthentifiant = CreerAuthentifiant(*FBase, ANom + APrenom, GAut_Dorvan, GConnex_Eleves);
      X.NumeroAuthentifiantENT = CreerAuthentifiant(*FBase, ANom + APrenom + u"E", GAut_ENT, GConnex_Eleves);
    });
    // Through the relations' service, whose idents do not meet those of later memberships.
    EXPECT_TRUE(AffecterEleveALaClasseParService(E, AClasse, 45900, 46200));
    return E;
  }

  // The rows (fields separated by ";") imported with column N feeding the field of path
  // AChamps[N - 1]; the final report.
  String Importer(const std::vector<String>& AChamps, const std::vector<String>& ALignes, bool ASimulation = false) {
    FChangements.clear();
    FCandidats.clear();
    FImport = TImport::Creer<TImportEleveEssai>();
    return Lancer(*FImport, AChamps, ALignes, ASimulation);
  }
  String Lancer(TImportAvecRapport& AImport, const std::vector<String>& AChamps, const std::vector<String>& ALignes,
                bool ASimulation) {
    AImport.FEnSimulation = ASimulation;
    String Texte;
    for (const String& L : ALignes) Texte += L + u"\r\n";
    TOptionsFormatImportExport Options;
    Options.FSeparateurListe = u',';
    TSourceImportClipboard Source(Texte, u';', 0, &Options);
    std::unique_ptr<TCorrespondanceImport> Lue;
    Source.InitialiserCorrespondance(Lue);
    TCorrespondanceImport Corresp(true);
    for (size_t I = 0; I < AChamps.size(); ++I) {
      TChampImport* Champ = AImport.GetChampParPath(AChamps[I]);
      EXPECT_NE(Champ, nullptr) << StringVersUtf8(AChamps[I]);
      Corresp.Associer(IntToStr(Integer(I + 1)), Champ);
    }
    AImport.LancerImport(Source, Corresp,
                         [](TypeCodeValidationImportExport ACode, TObjetImportExport*, const EExceptionImportExport* AExcept,
                            Integer ANumeroTuple, const TStringDynArray& AChamps) {
                           std::string Noms;
                           for (const String& C : AChamps) Noms += " " + StringVersUtf8(C);
                           ADD_FAILURE() << "row " << ANumeroTuple << " refused (" << ACode << ") "
                                         << (AExcept ? StringVersUtf8(AExcept->Message()) : std::string()) << Noms;
                         });
    return AImport.RecupererRapportFinal();
  }

  TXiEleve& Eleves() { return *FBase->Table<TXiEleve>(); }
  TypeEleve LireEleve(Cardinal N) { return Eleves().Lire(N); }
  Cardinal Nommes(const String& ANom, const String& APrenom) {
    Cardinal Trouve = 0, Nombre = 0;
    for (const Cardinal N : Eleves().ListeNumeros()) {
      const TypeEleve E = Eleves().Lire(N);
      if (E.Nom == ANom && E.Prenom == APrenom) ++Nombre, Trouve = N;
    }
    return Nombre == 1 ? Trouve : 0;
  }
  static String Jour(TDateTime ADate) { return DateEnTexteImport(ADate, TConventionsImport{}); }

  Cardinal FIdent = 7000;
  Cardinal K6A = 0, K6B = 0, Jean = 0, Paul = 0, Luc = 0, Anne = 0;
  std::unique_ptr<TImportEleveEssai> FImport;
  std::vector<TypeMAJClassePostImport> FChangements;
  std::vector<Cardinal> FCandidats;
  THorloge FHorloge;
  TAfficheurMAJClassePostImport FAfficheurMAJ;
  TAfficheurCorrespondanceEleve FAfficheurCorrespondance;
};

const std::vector<String> Identite = {u"NOM", u"PRENOM", u"DATEDENAIS", u"NUMERONATI", u"Classe", u"2PRENOM"};

// How a row finds its student: the exact key updates him (whatever his national number), a
// weaker key matches him for the screen and leaves him as he was, anything else creates one.
TEST_F(ImportEleves, RecherchesDeLEleve) {
  enum TIssue { Modifie, Apparie, Cree };
  const struct {
    const char* Nom;
    String Ligne;
    TIssue Issue;
    Cardinal* Eleve;
  } Cas[] = {
      {"exact key, another national number", u"Martin;Jean;" + Jour(40000) + u";B9;6A;Max", Modifie, &Jean},
      {"no birth date: only a student without one", u"Durand;Paul;;;6A;Max", Modifie, &Paul},
      {"no birth date does not find one born", u"Martin;Jean;;;;Max", Cree, nullptr},
      {"a birth date of today counts as none", u"Durand;Paul;" + Jour(Aujourdhui) + u";;6A;Max", Modifie, &Paul},
      {"the national number of another name", u"Lenoir;Eric;" + Jour(41000) + u";C3;6A;Max", Apparie, &Anne},
      {"same names in the row's class", u"Petit;Luc;" + Jour(40150) + u";;6A;Max", Apparie, &Luc},
      {"same names in another class", u"Moreau;Anne;" + Jour(40250) + u";;6A;Max", Cree, nullptr},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    ModifierExtractionDeTousLesEleves(false);
    const Cardinal Avant = Eleves().NombreArticles();
    const TypeEleve Ancien = C.Eleve ? LireEleve(*C.Eleve) : TypeEleve{};
    Importer(Identite, {C.Ligne});
    EXPECT_EQ(Eleves().NombreArticles(), Avant + (C.Issue == Cree ? 1 : 0));
    switch (C.Issue) {
      case Modifie:
        EXPECT_TRUE(FCandidats.empty());
        EXPECT_TRUE(LireEleve(*C.Eleve).EstExtrait);
        EXPECT_EQ(StringVersUtf8(LireEleve(*C.Eleve).Prenom2), "Max");
        break;
      case Apparie: {
        EXPECT_EQ(FCandidats, std::vector<Cardinal>{*C.Eleve});
        const TypeEleve Apres = LireEleve(*C.Eleve);
        EXPECT_FALSE(Apres.EstExtrait);
        EXPECT_EQ(Apres.Nom, Ancien.Nom);
        EXPECT_EQ(Apres.Prenom2, Ancien.Prenom2);
        break;
      }
      case Cree:
        EXPECT_TRUE(FCandidats.empty());
        EXPECT_TRUE(LireEleve(Eleves().NombreArticles()).EstExtrait);
        break;
    }
  }
  EXPECT_EQ(StringVersUtf8(LireEleve(Jean).NumeroNational), "B9");
}

// A row naming a class absent from the base creates it and, for a student of the base, proposes
// the change from his class from the reference date (he has no marked test), the entry the next
// day; nothing is applied without the screen's answer.
TEST_F(ImportEleves, NouvelleClasseProposeUnChangement) {
  const String Rapport = Importer(Identite, {u"Martin;Jean;" + Jour(40000) + u";;5C;"});
  const Cardinal K5C = FBase->Table<TXiClasse>()->ChercherParNom(u"5C", false);
  ASSERT_NE(K5C, 0u);
  EXPECT_NE(StringVersUtf8(Rapport).find("Une classe a été ajoutée"), std::string::npos) << StringVersUtf8(Rapport);
  const auto Detail = std::find_if(FChangements.begin(), FChangements.end(), [](const auto& L) { return !L.EnLigneTitre; });
  ASSERT_NE(Detail, FChangements.end());
  EXPECT_EQ(Detail->IdentEleveVLT, LireEleve(Jean).Ident);
  EXPECT_EQ(Detail->NumeroOldRessource, K6A);
  EXPECT_EQ(Detail->NumeroNewRessource, K5C);
  EXPECT_TRUE(Detail->RessourceClasse);
  EXPECT_EQ(Detail->DateSortie, Aujourdhui);
  EXPECT_EQ(Detail->DateMinSortie, Aujourdhui);
  EXPECT_EQ(Detail->DateEntree, Aujourdhui + 1);
  EXPECT_EQ(TableMAJClassePostImport(), nullptr) << "freed at the end";
  const auto* Requetes = FBase->Requetes<TRequetesEleveVlt>();
  EXPECT_TRUE(Requetes->EleveEstDansClasseALaDate(Jean, K6A, Aujourdhui + 10)) << "not applied";
}

// A student found by his exact key takes the row's schooling of both years; that is one
// modification of a student, and the same row again changes nothing and counts none.
TEST_F(ImportEleves, ScolariteEtModification) {
  const std::vector<String> Champs = {u"NOM",         u"PRENOM",          u"DATEDENAIS",      u"AEC~Formation",
                                      u"AEC~REDOUBLANT", u"AEC~Statut",    u"AEC~ASSR1",       u"APrec~ClassePrec",
                                      u"APrec~EtabPrec"};
  const std::vector<String> Ligne = {u"Martin;Jean;" + Jour(40000) + u";SIXIEME;O;Scolaire;Délivrée;CM2;École Jaurès"};
  const std::string R = StringVersUtf8(Importer(Champs, Ligne));
  EXPECT_NE(R.find("Une modification a été réalisée sur un élève"), std::string::npos) << R;
  EXPECT_NE(R.find("Un module d'enseignement a été ajouté"), std::string::npos) << R;
  const TypeEleve E = LireEleve(Jean);
  EXPECT_NE(E.ScolariteActive.NumeroMEF, 0u);
  EXPECT_NE(E.ScolariteActive.NumeroStatutEleve, 0u);
  EXPECT_TRUE(E.ScolariteActive.Redoublant);
  EXPECT_EQ(E.ASSR1, ATT_Delivree);
  EXPECT_EQ(StringVersUtf8(E.ScolaritePrecedente.NomClasse), "CM2");
  EXPECT_NE(E.ScolaritePrecedente.NumeroEtablissement, 0u);
  const std::string Encore = StringVersUtf8(Importer(Champs, Ligne));
  EXPECT_EQ(Encore.find("modification"), std::string::npos) << Encore;
}

// Every field the student import declares is offered by its view under its reference name, so
// that the screens can map it.
TEST_F(ImportEleves, VueOffreChaqueChamp) {
  auto Import = TImport::Creer<TImportEleve>();
  const TListeViewImportExportChamps Vue = TImportEleve::ConstruireListeViewChamps();
  for (Integer I = 0; I < Import->GetNbChamps(); ++I) {
    std::vector<const TChampImportExport*> Feuilles;
    const TChampImportExport* Champ = Import->GetChamp(I);
    if (!Champ->EstComposite()) Feuilles.push_back(Champ);
    for (auto It = Champ->GetIterateur(); It->MoveNext();) Feuilles.push_back(It->GetCurrent());
    for (const TChampImportExport* F : Feuilles)
      EXPECT_TRUE(std::any_of(Vue.begin(), Vue.end(), [&](const auto& E) { return E.NomRef == F->Nom(); }))
          << StringVersUtf8(F->GetPath());
  }
  EXPECT_EQ(TImportEleve::ConstruireListeCategorie().size(), 22u);
}

// Options 1 and 4 given, 3 empty: the subjects keep the order of their columns. A contact group
// mapped but empty gives a new student no contact record; one with an address does.
TEST_F(ImportEleves, OptionsEtCoordonnees) {
  const TXiCoordonnees& Coordonnees = *FBase->Table<TXiCoordonnees>();
  const Cardinal AdressesAvant = Coordonnees.NombreArticles();
  Importer({u"NOM", u"PRENOM", u"Classe", u"Options1", u"Options3", u"Options4", u"Coord.~ADRESSE1", u"Coord.~VILLE"},
           {u"Blanc;Zoe;6A;Latin;;Grec;;", u"Noir;Yves;6A;;;;3 rue Haute;Lyon"});
  const Cardinal Zoe = Nommes(u"Blanc", u"Zoe"), Yves = Nommes(u"Noir", u"Yves");
  ASSERT_NE(Zoe, 0u);
  ASSERT_NE(Yves, 0u);
  const TXiMatiere& Matieres = *FBase->Table<TXiMatiere>();
  const TXiRelationMatiereEleve& Options = *FBase->Table<TXiRelationMatiereEleve>();
  std::map<std::string, Cardinal> Ordres;
  for (const Cardinal N : Options.GetListeRelationsDEleveDepuisOrdre(Zoe, IA_EnCours, 0)) {
    const TypeRelationMatiereEleve R = Options.Lire(N);
    Ordres[StringVersUtf8(Matieres.Lire(R.NumeroMatiere).Libelle)] = R.Ordre;
  }
  EXPECT_EQ(Ordres, (std::map<std::string, Cardinal>{{"Latin", 1}, {"Grec", 4}}));
  EXPECT_EQ(LireEleve(Zoe).NumeroCoordonnees, 0u);
  const TypeEleve N = LireEleve(Yves);
  ASSERT_TRUE(Coordonnees.ArticleExiste(N.NumeroCoordonnees));
  EXPECT_EQ(StringVersUtf8(Coordonnees.Lire(N.NumeroCoordonnees).Adresse1), "3 rue Haute");
  EXPECT_EQ(Coordonnees.NombreArticles(), AdressesAvant + 1);
}

// Two contacts given the same kinship each get it on their own link; the legal guardian is linked
// with his rank. A group a later row leaves out keeps the student's guardian of that role.
TEST_F(ImportEleves, ResponsablesEtParentes) {
  Importer({u"NOM", u"PRENOM", u"Classe", u"Responsable1~NOM1", u"Responsable1~PRENOM1", u"Contact1~NOM3",
            u"Contact1~PARENTE3", u"Contact2~NOM4", u"Contact2~PARENTE4"},
           {u"Roux;Ines;6A;Roux;Marc;Vidal;Oncle;Garnier;Oncle"});
  const Cardinal Ines = Nommes(u"Roux", u"Ines");
  ASSERT_NE(Ines, 0u);
  Boolean Cree = true;
  const Cardinal Oncle = ChercherOuCreerLienParenteImport(u"Oncle", u"", Cree);
  ASSERT_NE(Oncle, 0u);
  EXPECT_FALSE(Cree) << "made by the import";
  std::map<std::string, std::pair<Cardinal, Cardinal>> Liens;  // surname -> (rank, kinship)
  for (const Cardinal N : Relations().ListeNumeros()) {
    const TypeRelationEleveResponsable R = Relations().Lire(N);
    if (R.NumeroEleve == Ines)
      Liens[StringVersUtf8(Responsables().Lire(R.NumeroResponsable).Nom)] = {R.ResponsableLegal, R.NumeroLienParente};
  }
  EXPECT_EQ(Liens.size(), 3u);
  EXPECT_EQ(Liens["Roux"].first, 1u);
  EXPECT_EQ(Liens["Vidal"], std::make_pair(Cardinal(0), Oncle));
  EXPECT_EQ(Liens["Garnier"], std::make_pair(Cardinal(0), Oncle));

  // A later file giving only her second legal guardian keeps the guardians it does not name.
  Importer({u"NOM", u"PRENOM", u"Classe", u"Responsable2~NOM2", u"Responsable2~PRENOM2"}, {u"Roux;Ines;6A;Blanc;Lea"});
  Liens.clear();
  for (const Cardinal N : Relations().ListeNumeros()) {
    const TypeRelationEleveResponsable R = Relations().Lire(N);
    if (R.NumeroEleve == Ines)
      Liens[StringVersUtf8(Responsables().Lire(R.NumeroResponsable).Nom)] = {R.ResponsableLegal, R.NumeroLienParente};
  }
  EXPECT_EQ(Liens.size(), 4u);
  EXPECT_EQ(Liens["Roux"].first, 1u);
  EXPECT_EQ(Liens["Blanc"].first, 2u);
  EXPECT_EQ(Liens["Vidal"].first, 0u);
  EXPECT_EQ(Liens["Garnier"].first, 0u);
}

// A matched student's guardians wait for the screen: one the base lacks is not imported, one
// found is linked once the operator confirms the pair.
TEST_F(ImportEleves, ResponsablesDUnEleveApparie) {
  const Cardinal Marc = Responsable(u"Martin", u"Marc");
  DefinirAfficheurCorrespondanceEleve(&AccepterToutesCorrespondancesEleve);
  const Cardinal ResponsablesAvant = Responsables().NombreArticles();
  Importer({u"NOM", u"PRENOM", u"DATEDENAIS", u"NUMERONATI", u"Classe", u"Responsable1~NOM1", u"Responsable1~PRENOM1",
            u"Responsable2~NOM2", u"Responsable2~PRENOM2"},
           {u"Lenoir;Eric;" + Jour(41000) + u";A1;6A;Inconnu;Henri;Martin;Marc"});
  EXPECT_EQ(Responsables().NombreArticles(), ResponsablesAvant) << "no guardian made";
  const Cardinal Lien = TRelationEleveResponsable::GetArticleNumero(Jean, Marc);
  ASSERT_NE(Lien, 0u);
  EXPECT_EQ(Relations().Lire(Lien).ResponsableLegal, 2u);
}

// A call for a matched student that the correspondence base refuses (the same subject given as
// two options) leaves the row going on and counts it as not processed correctly; the same row
// without the repeat counts nothing.
TEST_F(ImportEleves, RefusDansLaBaseDeCorrespondance) {
  const std::vector<String> Champs = {u"NOM", u"PRENOM", u"DATEDENAIS", u"NUMERONATI", u"Classe", u"Options1", u"Options2"};
  const std::string Bon = StringVersUtf8(Importer(Champs, {u"Lenoir;Eric;" + Jour(41000) + u";A1;6A;Latin;Grec"}));
  EXPECT_EQ(Bon.find("traitée"), std::string::npos) << Bon;
  const std::string Refus = StringVersUtf8(Importer(Champs, {u"Lenoir;Eric;" + Jour(41000) + u";A1;6A;Latin;Latin"}));
  EXPECT_NE(Refus.find("Une ligne n'a pas été traitée correctement"), std::string::npos) << Refus;
  EXPECT_EQ(FCandidats, std::vector<Cardinal>{Jean}) << "the row went on to the matching";
}

// A preview reads the rows and changes nothing: no student, class, group or guardian, an empty
// report.
TEST_F(ImportEleves, ApercuNeChangeRien) {
  const Cardinal Avant[] = {Eleves().NombreArticles(), FBase->Table<TXiClasse>()->NombreArticles(),
                            FBase->Table<TXiGroupe>()->NombreArticles(), Responsables().NombreArticles()};
  const String Rapport = Importer({u"NOM", u"PRENOM", u"Classe", u"Groupe", u"Responsable1~NOM1"},
                                  {u"Neuf;Ana;4D;Latin;Neuf", u"Martin;Jean;5C;Grec;Martin"}, true);
  const Cardinal Apres[] = {Eleves().NombreArticles(), FBase->Table<TXiClasse>()->NombreArticles(),
                            FBase->Table<TXiGroupe>()->NombreArticles(), Responsables().NombreArticles()};
  EXPECT_TRUE(std::equal(std::begin(Avant), std::end(Avant), std::begin(Apres)));
  EXPECT_EQ(StringVersUtf8(Rapport), "Aucune nouvelle donnée n'a été importée");
  EXPECT_TRUE(FChangements.empty());
}

// The report of a real run names the student created and the entities made for him, never his
// password; his login and password are stored ciphered, the password in capitals. The same file
// imported again finds every student by his exact key and creates nothing.
TEST_F(ImportEleves, RapportFinalEtReimport) {
  const std::vector<String> Champs = {u"NOM", u"PRENOM", u"DATEDENAIS", u"Classe", u"Groupe", u"LIEUNAISS", u"Login", u"MDP"};
  const std::vector<String> Lignes = {u"Neuf;Ana;" + Jour(40300) + u";6A;Latin;Lyon;aneuf;secret",
                                      u"Martin;Jean;" + Jour(40000) + u";6A;Latin;Lyon;;"};
  const Cardinal Avant = Eleves().NombreArticles();
  const std::string R = StringVersUtf8(Importer(Champs, Lignes));
  for (const char* Attendu : {"Un élève a été ajouté", "Un groupe a été ajouté", "Une ville a été ajoutée"})
    EXPECT_NE(R.find(Attendu), std::string::npos) << Attendu << " in " << R;
  EXPECT_EQ(R.find("secret"), std::string::npos);
  const Cardinal Ana = Nommes(u"Neuf", u"Ana");
  ASSERT_NE(Ana, 0u);
  const TypeAuthentifiant A = FBase->Table<TXiAuthentifiant>()->Lire(LireEleve(Ana).NumeroAuthentifiant);
  EXPECT_EQ(StringVersUtf8(A.Login.GetValeur()), "ANEUF");
  EXPECT_EQ(StringVersUtf8(A.MotDePasse.GetValeur()), "SECRET");

  const std::string Encore = StringVersUtf8(Importer(Champs, Lignes));
  EXPECT_EQ(Eleves().NombreArticles(), Avant + 1);
  EXPECT_EQ(Encore.find("ajouté"), std::string::npos) << Encore;
  EXPECT_TRUE(FCandidats.empty());
}

// The group import: a student of the base has his group differences proposed (one change), a
// new one is made without class and so joins no group; a row naming more groups than allowed
// looks none up and is counted as not processed correctly.
TEST_F(ImportEleves, ImportGroupesEleves) {
  auto Import = TImport::Creer<TImportGroupeEleve>();
  const std::vector<String> Champs = {u"NOM", u"PRENOM", u"DATEDENAIS", u"Groupe"};
  String Trop;
  for (Integer I = 0; I <= cNombreMaxGroupesParLigne; ++I) Trop += (I ? u"," : u"") + (u"G" + IntToStr(I));
  const Cardinal Avant = Eleves().NombreArticles();
  const String Rapport =
      Lancer(*Import, Champs,
             {u"Martin;Jean;" + Jour(40000) + u";Latin", u"Neuf;Ana;" + Jour(40300) + u";Grec",
              u"Petit;Luc;" + Jour(40100) + u";" + Trop},
             false);
  EXPECT_EQ(Eleves().NombreArticles(), Avant + 1);
  TXiGroupe& Groupes = *FBase->Table<TXiGroupe>();
  const Cardinal Latin = Groupes.ChercherParNom(u"Latin");
  ASSERT_NE(Latin, 0u);
  EXPECT_EQ(Groupes.ChercherParNom(u"Grec"), 0u) << "Ana has no class: no group looked up";
  EXPECT_EQ(Groupes.ChercherParNom(u"G0"), 0u);
  const auto Entree = std::find_if(FChangements.begin(), FChangements.end(),
                                   [&](const auto& L) { return !L.EnLigneTitre && L.NumeroNewRessource == Latin; });
  EXPECT_NE(Entree, FChangements.end());
  const std::string R = StringVersUtf8(Rapport);
  EXPECT_NE(R.find("Une relation groupe/élève a été modifiée"), std::string::npos) << R;
  EXPECT_NE(R.find("Une ligne n'a pas été traitée correctement"), std::string::npos) << R;
}

}  // namespace
}  // namespace test
}  // namespace qv
