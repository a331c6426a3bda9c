// The teacher-edition bases table, the teacher edition's counters and recorded deletions, and
// the base journal; then the parameter objects of this share back to their defaults when the
// base is emptied.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/serial/BinaryFormatter.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/I_InformationApplicationVT.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/core/Requetes_SuppressionArticleDastrel.h"
#include "school/tables/assessment/TableDor_BasesProfesseurs.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/parameters/Type_TachesAuto.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {
namespace {

// ---------------------------------------------------------------------------------------------
// Teacher-edition bases

class BasesProfesseurs : public testing::Test {
 protected:
  // The body runs after the member initialisers below, so the base and its tables already exist
  // when the two teachers are created.
  BasesProfesseurs() {
    FProf1 = Professeur(1);
    FProf2 = Professeur(2);
  }
  // A teacher as the stored table loads one (its own ident, no reference checked).
  Cardinal Professeur(Cardinal AIdent) {
    TypeProfesseur P{};
    FProfesseurs.InitialiserContenu(P);
    // Set after the defaults are filled in, so that the given ident is the one stored.
    P.Ident = AIdent;
    P.Nom = u"P" + IntToStr(AIdent);
    return FProfesseurs.CreerArticleSansControle(P);
  }
  Cardinal Base(Cardinal AProf, Cardinal AGeneration, TDateTime AExport, TDateTime AImport = 0) {
    TypeBasesProfesseurs B;
    B.NumeroProfesseur = AProf;
    B.NoGeneration = AGeneration;
    // The entries are indexed by operation, one for the export and one for the import. The tests
    // vary the export date, which belongs to the unique key with the teacher and the generation;
    // AImport keeps its default of 0 in them.
    B.InfosRecuperees[ExportBaseProfesseur].Date = AExport;
    B.InfosRecuperees[ImportBaseProfesseur].Date = AImport;
    return FBases.Creer(B);
  }
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  // Both references are taken from FBase, which must stay declared above them: members are
  // initialised in the order of their declaration.
  TXiProfesseur& FProfesseurs = *FBase->Table<TXiProfesseur>();
  TXiBasesProfesseurs& FBases = *FBase->Table<TXiBasesProfesseurs>();
  Cardinal FProf1 = 0, FProf2 = 0;
};

TEST_F(BasesProfesseurs, LaCleUnRefuseLeDoublonEtLaListeSuitLaCle) {
  const Cardinal A = Base(FProf1, 1, 40000);
  const Cardinal B = Base(FProf1, 2, 40000);
  Base(FProf2, 1, 40000);
  EXPECT_NE(A, 0u);
  EXPECT_NE(B, 0u);
  // Either form of refusal passes: an exception from Creer, or a returned 0, which the block turns
  // into an exception.
  EXPECT_ANY_THROW({
    if (Base(FProf1, 1, 40000) == 0) throw Exception(u"refusé");
  }) << "same teacher, generation and export date";
  EXPECT_NE(Base(FProf1, 1, 40001), 0u) << "another export date";
  // The three are generation 1, generation 2, and generation 1 with the later export date. The
  // refused duplicate and the base of the other teacher are not counted, and the lowest key comes
  // first.
  EXPECT_EQ(FBases.ListeBasesDuProfesseur(FProf1).size(), 3u);
  EXPECT_EQ(FBases.ListeBasesDuProfesseur(FProf1)[0], A);
  EXPECT_TRUE(FBases.ListeBasesDuProfesseur(FProf2 + 5).empty());
  EXPECT_ANY_THROW(Base(0, 3, 1)) << "a teacher is required";
}

// ---------------------------------------------------------------------------------------------
// The teacher edition's counters and deleted articles

TEST(CompteurIdentBaseDOrigine, AbsentZeroDernierGardeEtAllerRetour) {
  TCompteurIdentBaseDOrigine C;
  // A class with no counter reads as 0, so a caller needs no prior test for its presence.
  EXPECT_EQ(C.GetCompteur(u"TXiEleve"), 0u);
  C.SetCompteur(u"TXiEleve", 12);
  // A second call for the same name replaces the value: 12 becomes 30.
  C.SetCompteur(u"TXiEleve", 30);
  C.SetCompteur(u"TXiPays", 4);
  EXPECT_EQ(C.GetCompteur(u"TXiEleve"), 30u);

  TBinaryFormatter Formatter(nullptr, true);
  C.Serialiser(&Formatter);
  // Writing leaves the position after the data, so it must go back to 0 before the same formatter
  // reads.
  Formatter.GetFlux()->SetPosition(0);
  TCompteurIdentBaseDOrigine Lu;
  Lu.Deserialiser(&Formatter);
  EXPECT_EQ(Lu.Compteurs(), C.Compteurs());

  // A count the stream cannot hold, or a negative one: refused, nothing kept.
  for (Integer Nombre : {-1, 1000000}) {
    // The stream is written by hand: a count, then a single name with its counter. Neither -1 nor
    // 1000000 agrees with that one pair. On the first pass Lu still holds the counters of the
    // round trip, so finding it empty shows that a failed read also drops the earlier content.
    TBinaryFormatter Hostile(nullptr, true);
    Hostile.EcrireInteger(Nombre);
    Hostile.EcrireChaine(u"TXiEleve");
    Hostile.EcrireCardinal(3);
    Hostile.GetFlux()->SetPosition(0);
    EXPECT_ANY_THROW(Lu.Deserialiser(&Hostile)) << Nombre;
    EXPECT_TRUE(Lu.Compteurs().empty());
  }
}

class SuppressionsDastrel : public testing::Test {
 protected:
  void SetUp() override {
    FBase = TBaseXi::Creer<TBaseXiVlt>(0);
    FPays = FBase->Table<TXiPays>();
    for (const char16_t* Nom : {u"France", u"Italie", u"Suisse"}) {
      TypePays P;
      P.Nom = Nom;
      P.Nationalite = Nom;
      FNumeros.push_back(FPays->Creer(P));
    }
    FDastrel = FBase->Parametres<TParametresDastrel>();
    FRequetes = FBase->Requetes<TRequetesSuppressionArticleDastrel>();
  }
  // The raw pointers below are obtained from this base and are not freed here; they must not be
  // used once it is gone.
  std::unique_ptr<TBaseXiVlt> FBase;
  TXiPays* FPays = nullptr;
  std::vector<Cardinal> FNumeros;
  TParametresDastrel* FDastrel = nullptr;
  TRequetesSuppressionArticleDastrel* FRequetes = nullptr;
};

TEST_F(SuppressionsDastrel, SeulesLesSuppressionsVenuesDeLaBaseDOrigineSontGardees) {
  ASSERT_NE(FRequetes, nullptr);
  TArticlesSupprimes& Supprimes = *FDastrel->GetArticlesSupprimes();
  // The counter is the limit between the two origins, set here to the ident of Italie. Suisse,
  // created later, lies above it and its deletion is not recorded; France lies below and its
  // deletion is.
  FDastrel->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiPays", FPays->IdentDeNumero(FNumeros[1]));
  EXPECT_EQ(FRequetes->TableConcernee(u"TXiPays"), FPays);
  EXPECT_EQ(FRequetes->TableConcernee(u"txipays"), nullptr) << "the exact class name";

  FRequetes->EnregistrerSuppressionArticle(u"TXiPays", FNumeros[2]);
  EXPECT_EQ(Supprimes.GetArticles(*FPays), nullptr) << "created in the teacher edition";

  FRequetes->EnregistrerSuppressionArticle(u"TXiPays", FNumeros[0]);
  TXiClientServeur_* Copies = Supprimes.GetArticles(*FPays);
  ASSERT_NE(Copies, nullptr) << "the copy table made on the first deletion";
  // The copy table reports the same class name as the table it copies from.
  EXPECT_EQ(Copies->ClasseObjet().NomClasse(), u"TXiPays");
  EXPECT_EQ(Copies->NombreArticles(), 1u);
  const Cardinal Ident = FPays->IdentDeNumero(FNumeros[0]);
  EXPECT_NE(Copies->NumeroDeIdent(Ident), 0u) << "the copy keeps the ident";

  // An unknown class is ignored without an exception, while an unknown article of a known table
  // raises one. Neither changes the number recorded, which stays at 1.
  FRequetes->EnregistrerSuppressionArticle(u"TXiInconnue", 1);
  EXPECT_THROW(FRequetes->EnregistrerSuppressionArticle(u"TXiPays", 999), EExceptionArticleInexistant);
  EXPECT_EQ(Supprimes.Nombre(), 1);

  // Removal makes a similar distinction: an ident missing from an existing copy table raises an
  // exception, whereas a name with no copy table, as with TXiAutre below, is ignored.
  EXPECT_THROW(Supprimes.EnleverArticleSupprime(TArticlesSupprimes::NomDonnee(*FPays), Ident + 50),
               EExceptionArticleInexistant);
  Supprimes.EnleverArticleSupprime(TArticlesSupprimes::NomDonnee(*FPays), Ident);
  // The copy table outlives its last article, so the pointer taken earlier can still be read.
  EXPECT_EQ(Copies->NombreArticles(), 0u);
  Supprimes.EnleverArticleSupprime(u"TXiAutre", Ident);

  // No journal entry was created, so there is nothing to copy for 77. The call does not throw,
  // unlike EnregistrerSuppressionArticle with an unknown article.
  Supprimes.AjouterArticleSupprime(*FBase->Table<TXiInformationBase>(), 77);
  ASSERT_NE(Supprimes.GetArticles(*FBase->Table<TXiInformationBase>()), nullptr) << "a copy table, no article";
  EXPECT_EQ(Supprimes.GetArticles(*FBase->Table<TXiInformationBase>())->NombreArticles(), 0u);

  // A table whose constructor takes other tables gets the generic table of its record.
  TXiProfesseur& Profs = *FBase->Table<TXiProfesseur>();
  TypeProfesseur P{};
  Profs.InitialiserContenu(P);
  // The copy is found again by this ident further down, since its number in the copy table is a
  // separate matter.
  P.Ident = 321;
  P.Nom = u"Martin";
  const Cardinal Prof = Profs.CreerArticleSansControle(P);
  ASSERT_NE(Prof, 0u);
  Supprimes.AjouterArticleSupprime(Profs, Prof);
  TXiClientServeur_* CopiesProfs = Supprimes.GetArticles(Profs);
  ASSERT_NE(CopiesProfs, nullptr);
  EXPECT_EQ(CopiesProfs->NombreArticles(), 1u);
  // Goes from the ident to the number, then to the article and its content. The cast is right only
  // because the copy table holds the same record type as the teachers' table.
  EXPECT_EQ(static_cast<const TypeProfesseur*>(CopiesProfs->ContenuArticle(CopiesProfs->GetArticle(CopiesProfs->NumeroDeIdent(321), gaNil)))->Nom,
            u"Martin");
}

// ---------------------------------------------------------------------------------------------
// The base journal

class TInformationApplicationEssai : public TObjetInterfacable, public virtual IInformationApplication {
  QV_INTERFACES(TObjetInterfacable, IInformationApplication)
 public:
  TInformationApplicationEssai() : TObjetInterfacable(true) {}
  // The journal turns this genre into IBTA_Serveur.
  Integer GetGenre() override { return 2; }
  // Five numbers are given, but a journal entry keeps the first four: 21, 0, 3 and 15.
  TypeVersion GetVersion() override { return CreerVersion({21, 0, 3, 15, 9}, u"VELTRAC"); }
  String GetNomProduit() override { return u"VELTRAC"; }
  String GetTitreApplication() override { return u"Veltrac Serveur"; }
  String GetNomProduitEtAnnee() override { return {}; }
  void VersionEnTexte(const TypeVersion&, Integer, String&, const String&) override {}
  String GetNomApplication() override { return {}; }
  String GetTexteGenre() override { return {}; }
  String GetTexteAnnee() override { return {}; }
  String GetCodeEdition() override { return {}; }
  Integer GetSecondGenre() override { return 0; }
  String GetNomRepertoireProduit() override { return {}; }
  String GetNomRepertoireApplication() override { return {}; }
};

class JournalBase : public testing::Test {
 protected:
  void SetUp() override {
    // The clock now answers FMaintenant, so dates can be compared exactly. The lambda holds a
    // pointer to this fixture and must not outlive it.
    DefinirHorloge([this] { return FMaintenant; });
  }
  void TearDown() override {
    // Both settings are shared beyond the fixture. A clock left in place would read a destroyed
    // object, and a registered extension would still be found by the test that expects none. The
    // removal also runs after tests that registered nothing.
    DefinirHorloge({});
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
  TDateTime FMaintenant = EncodeDate(2026, 9, 1) + EncodeTime(10, 30, 0, 0);
  TXiInformationBase FJournal;
};

TEST_F(JournalBase, UneNouvelleEntreeDecritLApplicationEtLaDate) {
  // Must be registered before InitialiserContenu, which looks up the application's description
  // when it fills the entry.
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                     TRef<IInterface>(Creer<TInformationApplicationEssai>()));
  TypeInformationBase E;
  // Old values are put in first, to show that a new entry does not keep them.
  E.ComplementInfo = u"ancien";
  E.Operation = IBO_Fusion;
  FJournal.InitialiserContenu(E);
  EXPECT_EQ(E.ResultatOperation, IBR_Ok);
  EXPECT_EQ(E.Operation, IBO_NonDefini);
  EXPECT_EQ(E.ComplementInfo, u"");
  EXPECT_EQ(E.Date, FMaintenant);
  EXPECT_EQ(E.ApplicationInfo.TypeAppli, IBTA_Serveur);
  EXPECT_EQ(E.ApplicationInfo.PaysDistribution, IBP_FRANCE);
  EXPECT_EQ(E.ApplicationInfo.IDNomProduit, u"VELTRAC");
  EXPECT_EQ(E.ApplicationInfo.TitreApplication, u"Veltrac Serveur");
  EXPECT_EQ(E.ApplicationInfo.Version, (TypeInfoBaseVersion{u"VELTRAC", 21, 0, 3, 15}));
  // The conversion back yields four numbers, as the fifth was not stored.
  EXPECT_EQ(VersionDeInfoBaseVersion(E.ApplicationInfo.Version).Numeros, (std::vector<Byte>{21, 0, 3, 15}));
}

// Without a registered description the entry is still usable: the type is undefined and the
// version empty, but the date is filled in from the clock.
TEST_F(JournalBase, SansInformationDApplicationGenreNonDefini) {
  TypeInformationBase E;
  FJournal.InitialiserContenu(E);
  EXPECT_EQ(E.ApplicationInfo.TypeAppli, IBTA_NonDefini);
  EXPECT_EQ(E.ApplicationInfo.Version, TypeInfoBaseVersion{});
  EXPECT_EQ(E.Date, FMaintenant);
}

TEST_F(JournalBase, DatePremiereOperationEtConversions) {
  // An empty journal gives the date 0.
  EXPECT_EQ(FJournal.DatePremiereOperation(), 0);
  const TDateTime D2011 = EncodeDate(2011, 5, 2), D2012 = EncodeDate(2012, 1, 9);
  // The earliest date is created second of three, so returning the first or the last entry would
  // not pass.
  for (TDateTime D : {D2012, D2011, D2012}) {
    TypeInformationBase E;
    FJournal.InitialiserContenu(E);
    // Replaces the date that InitialiserContenu took from the clock, so it has to come after that
    // call.
    E.Date = D;
    E.Operation = IBO_ImportKRTAuto;
    FJournal.Creer(E);
  }
  EXPECT_EQ(FJournal.DatePremiereOperation(), D2011);

  TypeInformationBase E;
  E.Operation = IBO_ImportZQAuto;
  EXPECT_TRUE(TXiInformationBase::EstImportAutomatique(E));
  E.Operation = IBO_ImportZQ;
  EXPECT_FALSE(TXiInformationBase::EstImportAutomatique(E));
  // An unknown country code, negative or too high, falls back to IBP_FRANCE, whereas an unknown
  // genre below gives IBTA_NonDefini.
  EXPECT_EQ(PaysDistributionDeCodePays(7), IBP_MAROC);
  EXPECT_EQ(PaysDistributionDeCodePays(8), IBP_FRANCE);
  EXPECT_EQ(PaysDistributionDeCodePays(-1), IBP_FRANCE);
  EXPECT_EQ(TypeApplicationDeGenre(8), IBTA_Dastrel);
  EXPECT_EQ(TypeApplicationDeGenre(9), IBTA_NonDefini);
}

// ---------------------------------------------------------------------------------------------
// Emptied, the base puts this share's parameter objects back to their defaults.

TEST(ParametresApresVidage, RetourAuxValeursParDefaut) {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  // These pointers are read again after the emptying, so the base must reset the same objects in
  // place and not replace them.
  auto* Taches = Base->Parametres<TParametresTachesAuto>();
  auto* Propriete = Base->Parametres<TParametresPropriete>();
  auto* Monoposte = Base->Parametres<TParametresMonoposte>();
  auto* Dastrel = Base->Parametres<TParametresDastrel>();
  auto* Absence = Base->Parametres<TParametresAbsenceEleve>();
  auto* Brevet = Base->Parametres<TParametresBrevet>();

  // Export is a copy: changing it has no effect on the parameters until the setter on the line
  // after next receives it.
  TypeParametresExportAutoVT Export = Taches->GetParametresExportVT(false);
  Export.Activer = true;
  Taches->SetParametresExportVT(false, Export);
  Taches->SetInfoExportCasIdProduit({true, DEIP_Kosmos, u"C", u"U", true});
  Propriete->SetNomBase(u"Ancienne");
  Propriete->SetIdentProprietaire(5);
  Propriete->SetDateCNIL(40000);
  Monoposte->SetCompteurMonoposte(3);
  Monoposte->SetAccesMode(1, Monoposte->GetAccesParDefaut());
  // The counter is changed through the object that Dastrel holds, so the reset must reach into
  // that object as well.
  Dastrel->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiPays", 3);
  Dastrel->SetIndicateurDastrel(true);
  Absence->SetDureeRetardDefaut(12);
  Brevet->SetArrondiGeneral(PasDArrondi);

  Base->ApresVidage();
  EXPECT_FALSE(Taches->GetParametresExportVT(false).Activer);
  EXPECT_EQ(Taches->GetInfoExportCasIdProduit(), TypeInfoExportCasIdProduit{});
  EXPECT_EQ(Propriete->GetNomBase(), u"");
  EXPECT_EQ(Propriete->GetIdentProprietaire(), 0u);
  EXPECT_EQ(Propriete->GetDateCNIL(), 0);
  // The base identifier is not compared with a fixed default; just its upper bound is checked.
  EXPECT_LE(Propriete->GetIdentificateurBase(), 65534u);
  EXPECT_EQ(Monoposte->GetCompteurMonoposte(), 0);
  EXPECT_EQ(Monoposte->GetAccesMode(1), (TypeAccesMonoposte{{}, 0, 1, {}}));
  EXPECT_EQ(Dastrel->GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiPays"), 0u);
  EXPECT_FALSE(Dastrel->GetIndicateurDastrel());
  // The defaults are not all zero: the lateness goes from 12 back to 5, and the rounding below
  // from PasDArrondi back to DemiPointSuperieur. Zeroing the values would not be enough.
  EXPECT_EQ(Absence->GetDureeRetardDefaut(), 5u);
  EXPECT_EQ(Brevet->GetArrondiGeneral(), DemiPointSuperieur);
}

}  // namespace
}  // namespace qv
