// The report-card layouts' service over a school base: a new layout's printed defaults, the class
// report card's absence options made consistent, the ECTS switch following the layouts, the
// built-in standard layout changed whole but neither renamed nor deleted, and a deletion moving
// the classes' period links to the standard layout (a closed link keeping the layout and the
// deletion).
#include <gtest/gtest.h>

#include <functional>

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServiceBulletin.h"
#include "school/services/assessment/ServicesPeriodesNotation.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "store/ResultatsNetXi.h"
#include "tables/XiCS.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

// The configuration's ECTS switch alone (the settings service itself lives above this folder).
QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceParametresConfiguration)
class TInterrupteurECTS : public TIServiceParametresConfigurationNonConstruit {
  QV_INTERFACES(TServiceEnregistreur, IServiceParametresConfiguration)
 public:
  TInterrupteurECTS(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
      : TIServiceParametresConfigurationNonConstruit(AListe, ABase) {
    // Recorded under the interface, so that code asking the list for the configuration's settings
    // service reaches this class and its single working operation.
    Recenser<IServiceParametresConfiguration>(cMasqueServiceServeurSeul);
  }
  void ModifierGestionECTS(Boolean AGestionECTS) override {
    // The cast is made on a reference, so a base of another kind raises std::bad_cast here instead
    // of giving a null pointer. The value goes straight into the parameters that Configuration()
    // reads back in the tests.
    dynamic_cast<TBaseXiDor&>(*BaseXi()).Parametres<TParametresConfiguration>()->SetGestionECTS(AGestionECTS);
  }
};

class ServiceBulletin : public ::testing::Test {
 protected:
  // The order matters: the main header is set before any layout is created, because a new layout
  // is expected to carry it, and the standard layout is in place before the services are used. The
  // three services share one list and one base, so the effects of a layout's change or deletion on
  // the switch and on the class links can be read back from the tables.
  ServiceBulletin() {
    FEntete = Article<TXiEntete>([](TypeEnteteCP&) {});
    Table<TXiEntete>().SetNumeroEntetePrincipal(FEntete);
    // Of an ident above those the table gives the layouts created through the service.
    TypeBulletin S;
    // S is declared without an initializer, so the table fills it first. The fields set below must
    // come after this call, or it could overwrite them.
    Table<TXiBulletin>().InitialiserContenu(S);
    S.Ident = 500;
    S.Nom = u"Standard";
    S.OrigineCreation = OCB_Pre_Standard;
    FStandard = Table<TXiBulletin>().CreerArticleSansControle(S);
    // Locking the layout and naming it the standard one are two separate settings, both made with
    // the number the creation has just returned.
    Table<TXiBulletin>().AjouterBulletinVerrouille(FStandard);
    Table<TXiBulletin>().SetNumeroBulletinStandard(FStandard);
    Creer<TServiceBulletin>(Liste(), FBase.get());
    Creer<TInterrupteurECTS>(Liste(), FBase.get());
    Creer<TServiceRelationPeriodeNotationClasse>(Liste(), FBase.get());
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  TRef<IServiceBulletin> Service() { return GetServiceBulletin(Liste()); }
  TParametresConfiguration& Configuration() { return *FBase->Parametres<TParametresConfiguration>(); }
  TypeBulletin Lire(Cardinal N) { return Table<TXiBulletin>().Lire(N); }
  // The credits flag is written through the table and not through the service, so preparing a
  // layout that prints credits does not go through the service's handling of the ECTS switch. The
  // record is read, changed in one field and written back whole, which keeps the defaults the
  // creation gave it.
  Cardinal Bulletin(const String& ANom, bool AECTS = false) {
    Cardinal N = 0;
    Service()->Creer(ANom, N);
    if (AECTS) {
      TypeBulletin B = Lire(N);
      B.AfficherECTS = true;
      Table<TXiBulletin>().Modifier(N, B);
    }
    return N;
  }
  // A class's link to a new period on that layout, closed or not.
  Cardinal Lien(Cardinal ABulletin, bool ACloture = false) {
    // The lambda reads FIdent when the helper calls it, not when it is written here. The letter is
    // 'A' plus the remainder by 26, so an ident of 27 gives "CB", and idents 26 apart give the
    // same name.
    const Cardinal Classe = Article<TXiClasse>([&](TypeClasse& C) { C.Nom = u"C" + String(1, char16_t(u'A' + FIdent % 26)); });
    const Cardinal Periode = Article<TXiPeriodeNotation>([&](TypePeriodeNotation& P) { P.Libelle = u"P" + String(1, char16_t(u'A' + FIdent % 26)); });
    // Each link gets a class and a period of its own, so two links to the same layout never share
    // either. AppCloturee is the one field that distinguishes a closed link from an open one here.
    return CreerArticleVide(&Table<TXiRelationPeriodeNotationClasse>(), [&](TypeRelationPeriodeNotationClasse& R) {
      R.NumeroClasse = Classe;
      R.NumeroPeriodeNotation = Periode;
      R.NumeroBulletin = ABulletin;
      R.AppCloturee = ACloture;
    });
  }
  Cardinal BulletinDuLien(Cardinal R) { return Table<TXiRelationPeriodeNotationClasse>().Lire(R).NumeroBulletin; }
  // The refusal is recognised by the type of the result carried in the exception, not by its
  // message. An EResultat holding another kind of result fails the expectation, and an exception
  // of another type is not caught here and fails the whole test.
  static void ExpectArticleParDefaut(const std::function<void()>& AAppel) {
    try {
      AAppel();
      // Reached only when the call returned normally, meaning that the operation was accepted.
      ADD_FAILURE() << "not refused";
    } catch (EResultat& E) {
      EXPECT_NE(dynamic_cast<TResultatBaseArticleParDefaut*>(E.GetResultat().get()), nullptr);
    }
  }

  // Members are initialized in the order of their declaration, so FBase must stay above
  // FEnvironnement, which takes its pointer. Destruction runs the other way, and the environment
  // goes before the base it points to.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FIdent = 0, FEntete = 0, FStandard = 0;
};

TEST_F(ServiceBulletin, UnNouveauBulletinPorteLesValeursImprimeesParDefaut) {
  const TypeBulletin B = Lire(Bulletin(u"Trimestriel"));
  EXPECT_EQ(B.Nom, u"Trimestriel");
  EXPECT_EQ(B.OrigineCreation, OCB_Utilisateur);
  EXPECT_EQ(B.Titre, u"Bulletin du <<Période>>");
  EXPECT_EQ(B.NomEntete, u"QUORVALE");
  EXPECT_EQ(B.NumeroEntete, FEntete);
  EXPECT_EQ(B.AfficherDestinataire, AD_AfficherAdresse);
  // The flags are joined in one expression, so a failure says that one of them is wrong without
  // telling which.
  EXPECT_TRUE(B.AfficherEnTete && B.AfficherNaissance && B.AfficherEffectif && B.AfficherProfPrincipal &&
              B.DestinataireFormatEnveloppe && B.AfficherMoyenneEleve && B.AfficherMoyenneEleveEnGras &&
              B.AfficherMoyenneClasse && B.AfficherMoyenneGenerale && B.AfficherAbsences_Pied &&
              B.AfficherRetards_Pied && B.OrientationPortrait);
  EXPECT_FALSE(B.Afficher2ndPrenom || B.AfficherPhotoEleve || B.AfficherClassementEleve || B.AfficherECTS ||
               B.AfficherAbsencesInjustifiees_Pied || B.AfficherSignature || B.EvolutionEleve.Affiche);
  EXPECT_EQ(B.NombreAppreciations, 3u);
  EXPECT_EQ(B.NombreAppreciationsGenerales, 3u);
  // Three columns are counted and titled, but only the first is displayed: the count does not
  // depend on the display flags.
  const bool Colonnes[] = {true, false, false};
  const char16_t* Titres[] = {u"Appréciations", u"Progression", u"Conseil"};
  for (int I = 0; I < 3; ++I) {
    EXPECT_EQ(B.Appreciations[I].IntituleBulletin, Titres[I]);
    EXPECT_EQ(B.Appreciations[I].Affiche, Colonnes[I]);
  }
  // Only the overall and the CPE appraisals are displayed. The value printed after the expectation
  // tells which one failed, as the loop has no trace of its own.
  for (const TypeAppreciationGenerale G : {AG_Assiduite, AG_Autonomie, AG_Globale, AG_Commentaire1, AG_Commentaire2,
                                           AG_Commentaire3, AG_CPE, AG_Mention})
    EXPECT_EQ(B.AppreciationsGenerales[G].Affiche, G == AG_Globale || G == AG_CPE) << int(G);
  EXPECT_EQ(B.AppreciationsGenerales[AG_Globale].IntituleBulletin, u"Appréciation globale");
  EXPECT_EQ(B.AppreciationsGenerales[AG_CPE].IntituleBulletin, u"Appréciation CPE");
  // The space at the end belongs to the expected text.
  EXPECT_EQ(B.ASSR.IntituleBulletin, u"Attestation Scolaire de Sécurité Routière ");
  EXPECT_EQ(B.NomSignataire, u"Le Chef d'Etablissement");
  for (const TypeEsthetiqueBulletin& E : B.EsthetiqueBulletin.FElements) {
    EXPECT_FALSE(E.AvecCadre);
    EXPECT_EQ(E.CouleurFond, 0x00FFFFFFu);
  }
}

// Whatever was sent, no unjustified detail without absences and no "only unjustified" without
// that detail.
TEST_F(ServiceBulletin, LesOptionsDAbsenceDuBulletinDeClasseRestentCoherentes) {
  const Cardinal N = Bulletin(u"Semestriel");
  // The second option depends on the first, and the third on the second as stored. In the first
  // row the absences are off, so the detail sent as true is stored false, and "only unjustified"
  // falls with it. In the second row the absences are on but the detail is off, so only the third
  // option is corrected.
  const struct {
    bool Absences, Preciser, Uniquement, PreciserStocke, UniquementStocke;
  } Cas[] = {{false, true, true, false, false},
             {true, false, true, false, false},
             {true, true, true, true, true},
             {true, true, false, true, false}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(testing::Message() << C.Absences << C.Preciser << C.Uniquement);
    TypeBulletin B = Lire(N);
    B.AffichageAbsenceBulletinClasse.AfficherAbsences = C.Absences;
    B.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees = C.Preciser;
    B.AffichageAbsenceBulletinClasse.AfficherUniquementInjustifiees = C.Uniquement;
    // Sent as true in every row, including the one without absences, to show that the late
    // arrivals are not tied to the absence options.
    B.AffichageAbsenceBulletinClasse.AfficherRetards = true;
    Service()->Modifier(N, B);
    // Binding the reference to a member of the returned record keeps the whole temporary alive
    // until the end of the pass.
    const auto& A = Lire(N).AffichageAbsenceBulletinClasse;
    EXPECT_EQ(A.AfficherAbsences, C.Absences);
    EXPECT_EQ(A.PreciserAbsencesInjustifiees, C.PreciserStocke);
    EXPECT_EQ(A.AfficherUniquementInjustifiees, C.UniquementStocke);
    EXPECT_TRUE(A.AfficherRetards);
  }
}

// The switch as it was, whether another layout prints credits, whether the saved layout printed
// them before and prints them now: the switch after.
TEST_F(ServiceBulletin, LInterrupteurECTSSuitLesBulletins) {
  // In all seven rows the switch ends on exactly when the other layout or the saved one prints
  // credits. In the third row the last such layout stops printing them and the switch goes off; in
  // the fifth it stays on because the other layout still does. In the fourth the saved layout's
  // flag does not change, yet the switch is still brought down.
  const struct {
    bool Avant, Autre, AvaitECTS, AvecECTS, Apres;
  } Cas[] = {
      {false, false, false, true, true},  {false, true, false, true, true},  {true, false, true, false, false},
      {true, false, false, false, false}, {true, true, true, false, true},   {false, false, false, false, false},
      {true, false, false, true, true},
  };
  char16_t Rang = u'A';
  for (const auto& C : Cas) {
    SCOPED_TRACE(testing::Message() << C.Avant << C.Autre << C.AvaitECTS << C.AvecECTS);
    ++Rang;
    const Cardinal Autre = Bulletin(u"Autre " + String(1, Rang), C.Autre), N = Bulletin(u"Annuel " + String(1, Rang), C.AvaitECTS);
    // Set after both layouts are created, so the creations cannot disturb the starting state of
    // the row.
    Configuration().SetGestionECTS(C.Avant);
    TypeBulletin B = Lire(N);
    B.AfficherECTS = C.AvecECTS;
    Service()->Modifier(N, B);
    EXPECT_EQ(Configuration().GetGestionECTS(), C.Apres);
    EXPECT_EQ(Lire(Autre).AfficherECTS, C.Autre);
    // Both layouts go before the next row. The second row's other layout prints credits, and left
    // in place it would keep the switch on in the third, which expects it off.
    Service()->Supprimer(N);
    Service()->Supprimer(Autre);
  }
}

TEST_F(ServiceBulletin, LeBulletinStandardSeModifieEntierMaisNiSeRenommeNiSeSupprime) {
  TypeBulletin B = Lire(FStandard);
  B.Titre = u"Relevé du <<Période>>";
  B.AfficherPhotoEleve = true;
  Service()->Modifier(FStandard, B);
  EXPECT_EQ(Lire(FStandard).Titre, u"Relevé du <<Période>>");
  EXPECT_TRUE(Lire(FStandard).AfficherPhotoEleve);
  ExpectArticleParDefaut([&] { Service()->ModifierNom(FStandard, u"Autre"); });
  ExpectArticleParDefaut([&] { Service()->Supprimer(FStandard); });
  EXPECT_EQ(Lire(FStandard).Nom, u"Standard");
  // A number without a record gives a different exception from the refusal of the standard layout.
  EXPECT_THROW(Service()->ModifierNom(0, u"x"), EExceptionArticleInexistant);
  // A user's layout is renamed; its header must exist.
  const Cardinal N = Bulletin(u"Trimestriel");
  Service()->ModifierNom(N, u"Trimestre");
  EXPECT_EQ(Lire(N).Nom, u"Trimestre");
  // Zero is refused like an unknown number: a layout cannot be left without a header. The last
  // check shows that neither attempt changed the stored one.
  EXPECT_THROW(Service()->ModifierNumeroEntete(N, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Service()->ModifierNumeroEntete(N, 9999), EExceptionReferencementInvalide);
  EXPECT_EQ(Lire(N).NumeroEntete, FEntete);
}

// The open links move to the standard layout and the layout goes; a closed link keeps its layout,
// so the deletion is refused and the open link moved comes back.
TEST_F(ServiceBulletin, UneSuppressionRepointeLesLiensSaufLesClotures) {
  // Two links share the layout, so moving just the first one found would not be enough.
  const Cardinal L = Bulletin(u"Trimestriel"), R1 = Lien(L), R2 = Lien(L);
  Service()->Supprimer(L);
  EXPECT_FALSE(Table<TXiBulletin>().ArticleExiste(L));
  EXPECT_EQ(BulletinDuLien(R1), FStandard);
  EXPECT_EQ(BulletinDuLien(R2), FStandard);

  const Cardinal M = Bulletin(u"Semestriel"), Ouvert = Lien(M), Clos = Lien(M, true);
  EXPECT_THROW(Service()->Supprimer(M), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(Table<TXiBulletin>().ArticleExiste(M));
  // The open link could be moved without trouble on its own, so finding it on M shows that a
  // refused deletion leaves nothing half done.
  EXPECT_EQ(BulletinDuLien(Ouvert), M);
  EXPECT_EQ(BulletinDuLien(Clos), M);
  // In an array, the failure is the element's.
  const TRef<IResultat> R = Service()->SupprimerTableau({M, FStandard}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  TCardinalDynArray Echecs;
  Supports<IResultatOperationTableau>(R.get())->GetNumerosEnErreur(Echecs);
  EXPECT_EQ(Echecs, (TCardinalDynArray{M, FStandard}));
  EXPECT_EQ(BulletinDuLien(Ouvert), M);
}

}  // namespace
}  // namespace test
}  // namespace qv
