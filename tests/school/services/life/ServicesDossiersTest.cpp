// The students' dossiers and their elements, the dossiers' places, subjects and actors, and the
// exemptions and student statuses, through the services of a school base under a fixed clock.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <cmath>

#include "core/base/DateHeure.h"
#include "school/services/life/ServiceActeurDossier.interface.h"
#include "school/services/life/I_ServiceDispense.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceElementDossier.interface.h"
#include "school/services/life/ServiceLieuDossier.interface.h"
#include "school/services/life/ServiceObjetDossier.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/lists/ServiceStatutEleve.interface.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/services/life/ServicesStages.h"
#include "school/tables/life/TableDor_ControleDemiPension.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/core/Requetes_Places.h"
#include "tests/school/services/life/AideRepasEssai.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/core/config/JournauxEssai.h"

namespace qv {
namespace test {
namespace {

class ServicesDossiers : public ServicesEleves {
 protected:
  ServicesDossiers() {
    PreparerAnnee(*FBase);  // 2026-09-01 to 2027-06-30, Monday to Friday
    FAncienne = DefinirHorloge([this] { return FAujourdhui + 0.5; });
    FEleve = Eleve(u"Durand");
    FComportement = Objet(u"Insulte", CD_Comportement, true);
    FSante = Objet(u"Malaise", CD_Sante, false);
    FNaturePunition = Article<TXiNaturePunition>([](TypeNaturePunition& N) { N.Libelle = u"Retenue"; });
    FBlame = NatureSanction(u"Blâme", GS_Blame);
  }
  ~ServicesDossiers() override { DefinirHorloge(FAncienne); }

  TRef<IServiceDossier> Dossiers() { return GetServiceDossier(Liste()); }
  TRef<IServiceSanction> Sanctions() { return GetServiceSanction(Liste()); }
  Cardinal Objet(const String& ALibelle, TypeGenreCategorieDossier ACategorie, bool AObligatoire) {
    TypeObjetDossier O;
    Table<TXiObjetDossier>().InitialiserContenu(O);
    O.Libelle = ALibelle;
    O.GenreCategorieDossier = ACategorie;
    O.DossierObligatoire = AObligatoire;
    Cardinal N = 0;
    GetServiceObjetDossier(Liste())->Creer(O, N);
    return N;
  }
  Cardinal NatureSanction(const String& ALibelle, TypeGenreSanction AGenre) {
    return Article<TXiNatureSanction>([&](TypeNatureSanction& N) {
      N.Libelle = ALibelle;
      N.GenreSanction = AGenre;
    });
  }
  Cardinal Punition(Cardinal AObjet, TDateTime ADate = 46000) {
    return Article<TXiPunition>([&](TypePunition& P) {
      P.NumeroEleve = FEleve;
      P.NumeroNaturePunition = FNaturePunition;
      P.NumeroObjetDossier = AObjet;
      P.DateDemande = ADate;
    });
  }
  // A sanction made by the service.
  Cardinal Sanction(Cardinal ANature, TDateTime ADebut = 0, TDateTime AFin = 0, Cardinal AEleve = 0) {
    TypeSanction S;
    Table<TXiSanction>().InitialiserContenu(S);
    S.NumeroEleve = AEleve ? AEleve : FEleve;
    S.NumeroNatureSanction = ANature;
    S.NumeroObjetDossier = FComportement;
    S.DateDemande = 46001;
    S.DateDebut = ADebut;
    S.DateFin = AFin;
    Cardinal N = 0;
    Sanctions()->Creer(S, N);
    return N;
  }
  Cardinal Dispense() {
    if (!FMatiere) FMatiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = u"EPS"; });
    Cardinal N = 0;
    GetServiceDispense(Liste())->Creer(FEleve, FMatiere, 46010, 46020, u"Certificat", N);
    return N;
  }
  Cardinal DossierPour(TypeGenreElementDossier AGenre, Cardinal AArticle, Cardinal AObjet) {
    Cardinal N = 0;
    Dossiers()->CreerPourElementDeGenre(AGenre, AArticle, AObjet, 0, N);
    return N;
  }
  // A dossier made as given, of that category and date.
  Cardinal DossierDate(TypeGenreCategorieDossier ACategorie, TDateTime ADate) {
    TypeDossier D;
    Table<TXiDossier>().InitialiserContenu(D);
    D.NumeroEleve = FEleve;
    D.NumeroObjetDossier = ACategorie == CD_Comportement ? FComportement : FSante;
    D.GenreCategorieDossier = ACategorie;
    D.DateDossier = ADate;
    Cardinal N = 0;
    Dossiers()->CreerSurModele(D, N);
    return N;
  }
  Cardinal Element(Cardinal ADossier, TypeGenreElementDossier AGenre, Cardinal AArticle) {
    Cardinal N = 0;
    GetServiceElementDossier(Liste())->CreerSurModele({0, ADossier, AGenre, AArticle, false}, N);
    return N;
  }
  bool Existe(TXiClientServeur_& ATable, Cardinal N) { return ATable.ArticleExiste(N); }

  TDateTime FAujourdhui = EncodeDate(2026, 12, 14);  // a Monday
  THorloge FAncienne;
  Cardinal FEleve = 0, FComportement = 0, FSante = 0, FNaturePunition = 0, FBlame = 0, FMatiere = 0;
};

// Each kind of record gives its dossier a subject, a category, a student and a date, with one
// element citing it.
TEST_F(ServicesDossiers, UnDossierPourChaqueGenreDElement) {
  const Cardinal P = Punition(FComportement, 46000), S = Sanction(FBlame), X = Dispense();
  const Cardinal A = Article<TXiAbsenceEleve>([&](TypeAbsenceEleve& B) {
    B.NumeroEleve = FEleve;
    B.PlaceDebut = 20 * 7 + 3;  // the grid's second Monday, 9:30
    B.PlaceFin = 20 * 7 + 5;
  });
  struct TCas {
    const char* Nom;
    TypeGenreElementDossier Genre;
    Cardinal Article, Objet;
    TypeGenreCategorieDossier Categorie;
    Cardinal ObjetAttendu;
    TDateTime Date;
  };
  const TDateTime JourAbsence = std::floor(FBase->Requetes<TRequetesPlaces>()->DateDePlace(20 * 7));
  const TCas Cas[] = {
      {"a punishment: its own subject, behaviour", GE_Punition, P, FSante, CD_Comportement, FComportement, 46000},
      {"a sanction: the subject given", GE_Sanction, S, FSante, CD_Sante, FSante, 46001},
      {"an exemption: its start", GE_Dispense, X, FSante, CD_Sante, FSante, 46010},
      {"an absence: the day of its start", GE_Absence, A, FSante, CD_Sante, FSante, JourAbsence},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const Cardinal D = DossierPour(C.Genre, C.Article, C.Objet);
    const TypeDossier R = Table<TXiDossier>().Lire(D);
    EXPECT_EQ(R.GenreCategorieDossier, C.Categorie);
    EXPECT_EQ(R.NumeroObjetDossier, C.ObjetAttendu);
    EXPECT_EQ(R.NumeroEleve, FEleve);
    EXPECT_EQ(R.DateDossier, C.Date);
    EXPECT_FALSE(R.PublicationWeb);
    const TCardinalDynArray E = Table<TXiElementDossier>().GetListeElementsDeDossier(D);
    ASSERT_EQ(E.size(), 1u);
    EXPECT_EQ(Table<TXiElementDossier>().Lire(E[0]).NumeroElement, C.Article);
  }
  // A missing subject or record makes nothing.
  const Cardinal Avant = Table<TXiDossier>().NombreArticles();
  EXPECT_THROW(DossierPour(GE_Sanction, S, 0), EExceptionArticleInexistant);
  EXPECT_THROW(DossierPour(GE_Dispense, 999, FSante), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiDossier>().NombreArticles(), Avant);
}

// The deletion takes what only the dossier files: a sanction, a punishment whose subject requires
// a dossier; never a punishment whose subject does not, nor an exemption, nor what a second
// dossier also cites.
TEST_F(ServicesDossiers, SupprimerPrendCeQueSeulLeDossierClasse) {
  const Cardinal Libre = Objet(u"Bavardage", CD_Comportement, false);
  const Cardinal SanctionSeule = Sanction(FBlame), SanctionPartagee = Sanction(FBlame);
  const Cardinal PunitionObligatoire = Punition(FComportement), PunitionLibre = Punition(Libre), X = Dispense();
  const Cardinal D = DossierDate(CD_Comportement, 46000), Autre = DossierDate(CD_Comportement, 46000);
  for (const auto& [G, N] : {std::pair{GE_Sanction, SanctionSeule}, {GE_Sanction, SanctionPartagee},
                              {GE_Punition, PunitionObligatoire}, {GE_Punition, PunitionLibre}, {GE_Dispense, X}})
    Element(D, G, N);
  Element(Autre, GE_Sanction, SanctionPartagee);
  Dossiers()->Supprimer(D);
  EXPECT_FALSE(Existe(Table<TXiDossier>(), D));
  EXPECT_FALSE(Existe(Table<TXiSanction>(), SanctionSeule));
  EXPECT_FALSE(Existe(Table<TXiPunition>(), PunitionObligatoire));
  EXPECT_TRUE(Existe(Table<TXiSanction>(), SanctionPartagee));
  EXPECT_TRUE(Existe(Table<TXiPunition>(), PunitionLibre));
  EXPECT_TRUE(Existe(Table<TXiDispense>(), X));
  EXPECT_EQ(Table<TXiElementDossier>().GetListeElementsDeDossier(Autre).size(), 1u);
  EXPECT_THROW(Dossiers()->Supprimer(D), EExceptionArticleInexistant);
  // The last element deleted leaves an empty dossier.
  GetServiceElementDossier(Liste())->Supprimer(Table<TXiElementDossier>().GetListeElementsDeDossier(Autre)[0]);
  EXPECT_TRUE(Existe(Table<TXiDossier>(), Autre));
}

// A behaviour dossier exactly twelve months old stays, one a day older goes; other categories
// and the dossier made for an absence (dated from it) stay.
TEST_F(ServicesDossiers, LaPurgeAnnuelleDesDossiersDeComportement) {
  const TDateTime UnAn = EncodeDate(2025, 12, 14);
  const Cardinal Juste = DossierDate(CD_Comportement, UnAn), Vieux = DossierDate(CD_Comportement, UnAn - 1),
                 Sante = DossierDate(CD_Sante, UnAn - 400);
  const Cardinal A = Article<TXiAbsenceEleve>([&](TypeAbsenceEleve& B) {
    B.NumeroEleve = FEleve;
    B.PlaceDebut = 20 * 7;
    B.PlaceFin = 20 * 7 + 1;
  });
  const Cardinal DeLAbsence = DossierPour(GE_Absence, A, FComportement);
  const Cardinal SanctionDuVieux = Sanction(FBlame);
  Element(Vieux, GE_Sanction, SanctionDuVieux);
  Dossiers()->SupprimerDossiersComportementDePlusDUnAn();
  EXPECT_TRUE(Existe(Table<TXiDossier>(), Juste));
  EXPECT_FALSE(Existe(Table<TXiDossier>(), Vieux));
  EXPECT_FALSE(Existe(Table<TXiSanction>(), SanctionDuVieux));
  EXPECT_TRUE(Existe(Table<TXiDossier>(), Sante));
  EXPECT_TRUE(Existe(Table<TXiDossier>(), DeLAbsence));
  EXPECT_TRUE(Existe(Table<TXiAbsenceEleve>(), A));
}

TEST_F(ServicesDossiers, PublierUnElementPublieSonDossier) {
  const Cardinal D = DossierDate(CD_Sante, 46000);
  const Cardinal E1 = Element(D, GE_Dispense, Dispense()), E2 = Element(D, GE_Sanction, Sanction(FBlame));
  // The dossier alone: its elements as they were.
  Dossiers()->ModifierPublicationWeb(D, true, false);
  EXPECT_FALSE(Table<TXiElementDossier>().Lire(E1).PublicationWeb);
  Dossiers()->ModifierPublicationWeb(D, false, false);
  GetServiceElementDossier(Liste())->ModifierPublicationWeb(E1, true);
  EXPECT_TRUE(Table<TXiDossier>().Lire(D).PublicationWeb);
  EXPECT_FALSE(Table<TXiElementDossier>().Lire(E2).PublicationWeb);
  // Unpublishing an element leaves the dossier; the dossier with its elements takes both.
  GetServiceElementDossier(Liste())->ModifierPublicationWeb(E1, false);
  EXPECT_TRUE(Table<TXiDossier>().Lire(D).PublicationWeb);
  Dossiers()->ModifierPublicationWeb(D, true, true);
  EXPECT_TRUE(Table<TXiElementDossier>().Lire(E1).PublicationWeb);
  EXPECT_TRUE(Table<TXiElementDossier>().Lire(E2).PublicationWeb);
}

// A place's, an actor's deletion leaves the dossiers and follow-ups in place without it; built-in
// ones go like any other.
TEST_F(ServicesDossiers, SupprimerUnLieuOuUnActeurLibereLesDossiers) {
  Cardinal Lieu = 0, Acteur = 0, Vide = 0;
  GetServiceLieuDossier(Liste())->Creer(LD_VieScolaire, u"Cour", Lieu);
  GetServiceLieuDossier(Liste())->Creer(LD_Stage, u"", Vide);
  GetServiceActeurDossier(Liste())->Creer({0, OCAD_Expl_UnAutreEleve, u"Un autre élève"}, Acteur);
  const Cardinal D = DossierDate(CD_Comportement, 46000);
  Dossiers()->ModifierLieu(D, Lieu);
  Dossiers()->ModifierVictime(D, Acteur);
  Dossiers()->ModifierTemoin(D, Acteur);
  TypeSuiviStage S{};
  S.Ident = 900;
  S.NumeroObjetDossier = FSante;
  S.NumeroLieuDossier = Lieu;
  const Cardinal Suivi = Table<TXiSuiviStage>().CreerArticleSansControle(S);
  Table<TXiLieuDossier>().Modifier(Lieu, [&] {
    TypeLieuDossier L = Table<TXiLieuDossier>().Lire(Lieu);
    L.OrigineCreation = OCLD_Expl_VieScolaire_CoursRecreation;
    return L;
  }());
  GetServiceLieuDossier(Liste())->Supprimer(Lieu);
  GetServiceActeurDossier(Liste())->Supprimer(Acteur);
  EXPECT_FALSE(Existe(Table<TXiLieuDossier>(), Lieu));
  EXPECT_FALSE(Existe(Table<TXiActeurDossier>(), Acteur));
  const TypeDossier R = Table<TXiDossier>().Lire(D);
  EXPECT_EQ(R.NumeroLieuDossier + R.NumeroVictime + R.NumeroTemoin, 0u);
  EXPECT_EQ(Table<TXiSuiviStage>().Lire(Suivi).NumeroLieuDossier, 0u);
  EXPECT_THROW(GetServiceLieuDossier(Liste())->Supprimer(0), EExceptionArticleInexistant);
  // A follow-up that refuses to lose its place: the dossier keeps it and the place stays.
  struct TSuiviRefusant : TServiceSuiviStage {
    using TServiceSuiviStage::TServiceSuiviStage;
    void ModifierLieuDossier(Cardinal, Cardinal) override { throw Exception(u"refus"); }
  };
  Creer<TSuiviRefusant>(Liste(), FBase.get());
  Cardinal Cour = 0;
  GetServiceLieuDossier(Liste())->Creer(LD_VieScolaire, u"Cour", Cour);
  Dossiers()->ModifierLieu(D, Cour);
  ModifierChampVerifie(&Table<TXiSuiviStage>(), Suivi, &TypeSuiviStage::NumeroLieuDossier, Cour);
  EXPECT_THROW(GetServiceLieuDossier(Liste())->Supprimer(Cour), Exception);
  EXPECT_TRUE(Existe(Table<TXiLieuDossier>(), Cour));
  EXPECT_EQ(Table<TXiDossier>().Lire(D).NumeroLieuDossier, Cour);
}

// A subject's deletion takes its dossiers, punishments (with no dossier), sanctions and follow-ups,
// each journalled; the letters' subject can be neither changed nor deleted.
TEST_F(ServicesDossiers, SupprimerUnObjetPrendToutCeQuIlClasse) {
  const Cardinal O = Objet(u"Dégradation", CD_Comportement, false);
  const Cardinal P = Punition(O), D = DossierDate(CD_Comportement, 46000);
  Dossiers()->ModifierObjetDossier(D, O);
  TypeSanction S;
  Table<TXiSanction>().InitialiserContenu(S);
  S.NumeroEleve = FEleve;
  S.NumeroNatureSanction = FBlame;
  S.NumeroObjetDossier = O;
  Cardinal Sa = 0;
  Sanctions()->Creer(S, Sa);
  TypeSuiviStage F{};
  F.Ident = 901;
  F.NumeroObjetDossier = O;
  const Cardinal Suivi = Table<TXiSuiviStage>().CreerArticleSansControle(F);
  TJournauxEssaiPublies Journaux;
  GetServiceObjetDossier(Liste())->Supprimer(O);
  EXPECT_FALSE(Existe(Table<TXiObjetDossier>(), O));
  EXPECT_FALSE(Existe(Table<TXiPunition>(), P));
  EXPECT_FALSE(Existe(Table<TXiDossier>(), D));
  EXPECT_FALSE(Existe(Table<TXiSanction>(), Sa));
  EXPECT_FALSE(Existe(Table<TXiSuiviStage>(), Suivi));
  // One line per record, naming its table and ident and the subject.
  ASSERT_EQ(Journaux->FEntrees.size(), 4u);
  EXPECT_NE(Journaux->FEntrees[0].find(u"Dégradation"), String::npos);
  EXPECT_NE(Journaux->FEntrees[0].find(u"TXiDossier"), String::npos) << StringVersUtf8(Journaux->FEntrees[0]);
  // "Envoi courrier".
  const Cardinal Courrier = Objet(u"Envoi courrier", CD_Stage, false);
  Table<TXiObjetDossier>().SetNumeroEnvoiCourrier(Courrier);
  TypeObjetDossier M = Table<TXiObjetDossier>().Lire(Courrier);
  M.Libelle = u"Autre";
  EXPECT_THROW(GetServiceObjetDossier(Liste())->Modifier(Courrier, M), EResultat);
  EXPECT_THROW(GetServiceObjetDossier(Liste())->Supprimer(Courrier), EResultat);
  EXPECT_EQ(Table<TXiObjetDossier>().Lire(Courrier).Libelle, u"Envoi courrier");
}

// An exemption needs its student and subject, keeps its dates as given, is replaced only when it
// exists, and goes with the elements of every dossier citing it.
TEST_F(ServicesDossiers, LesDispenses) {
  const TRef<IServiceDispense> Dispenses = GetServiceDispense(Liste());
  const Cardinal X = Dispense();
  Cardinal N = 0;
  EXPECT_THROW(Dispenses->Creer(0, FMatiere, 46000, 46001, u"", N), EExceptionArticleInexistant);
  EXPECT_THROW(Dispenses->Creer(FEleve, 999, 46000, 46001, u"", N), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiDispense>().NombreArticles(), 1);
  Dispenses->Creer(FEleve, FMatiere, 46030, 46020, u"À l'envers", N);
  EXPECT_EQ(Table<TXiDispense>().Lire(N).DateFin, 46020);
  TypeDispense M = Table<TXiDispense>().Lire(N);
  M.Commentaire = u"Changé";
  EXPECT_THROW(Dispenses->Modifier(999, M), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiDispense>().Lire(N).Commentaire, u"À l'envers");
  const Cardinal D1 = DossierDate(CD_Sante, 46000), D2 = DossierDate(CD_Sante, 46000);
  Element(D1, GE_Dispense, X);
  Element(D2, GE_Dispense, X);
  Dispenses->Supprimer(X);
  EXPECT_FALSE(Existe(Table<TXiDispense>(), X));
  EXPECT_TRUE(Table<TXiElementDossier>().GetListeElementsDeDossier(D1).empty());
  EXPECT_TRUE(Table<TXiElementDossier>().GetListeElementsDeDossier(D2).empty());
}

// A status carried by one student's current schooling, another's previous one and a
// national-format record leaves all three with none; a new one has an empty short label and code.
TEST_F(ServicesDossiers, SupprimerUnStatutLeRetireATous) {
  const TRef<IServiceStatutEleve> Statuts = GetServiceStatutEleve(Liste());
  Cardinal S = 0;
  Statuts->Creer(u"", S);
  EXPECT_EQ(Table<TXiStatutEleve>().Lire(S).LibelleCourt + Table<TXiStatutEleve>().Lire(S).CodeSconet, u"");
  const Cardinal Autre = Eleve(u"Martin");
  ServiceDesEleves()->ModifierStatutEleveScolariteActive(FEleve, S);
  ServiceDesEleves()->ModifierStatutEleveScolaritePrecedente(Autre, S);
  TypeEleveGEP G{};
  G.Ident = 950;
  G.InfoAnneeEnCours.NumeroStatutEleve = S;
  const Cardinal GEP = Table<TXiEleveGEP>().CreerArticleSansControle(G);
  Statuts->Supprimer(S);
  EXPECT_FALSE(Existe(Table<TXiStatutEleve>(), S));
  EXPECT_EQ(LireEleve(FEleve).ScolariteActive.NumeroStatutEleve, 0u);
  EXPECT_EQ(LireEleve(Autre).ScolaritePrecedente.NumeroStatutEleve, 0u);
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(GEP).InfoAnneeEnCours.NumeroStatutEleve, 0u);
  EXPECT_THROW(Statuts->Supprimer(S), EExceptionArticleInexistant);
}

// The sanctions: their dates and length.
class ServiceSanction : public ServicesDossiers {
 protected:
  TypeSanction Lire(Cardinal N) { return Table<TXiSanction>().Lire(N); }
  const TDateTime FinAnnee = EncodeDate(2027, 6, 30);
};

TEST_F(ServiceSanction, LesDatesEtLaDuree) {
  const Cardinal Avertissement = NatureSanction(u"Avertissement", GS_Avertissement),
                 Temporaire = NatureSanction(u"Exclusion", GS_ExclusionTemporaire);
  const TDateTime Mars = EncodeDate(2027, 3, 1);
  // 10 to 12 March with no length: three days.
  const Cardinal S = Sanction(Avertissement, Mars + 9, Mars + 11);
  EXPECT_EQ(Lire(S).Duree, Single(3));
  EXPECT_EQ(Lire(S).GenreDuree, DS_Jour);
  // Two weeks from 1 March end on 14 March; fifty weeks stop at the year's last date, in days.
  Sanctions()->ModifierDateDebut(S, Mars);
  Sanctions()->ModifierDuree(S, 2, DS_Semaine);
  EXPECT_EQ(Lire(S).DateFin, Mars + 13);
  EXPECT_EQ(Lire(S).GenreDuree, DS_Semaine);
  Sanctions()->ModifierDuree(S, 50, DS_Semaine);
  EXPECT_EQ(Lire(S).DateFin, FinAnnee);
  EXPECT_EQ(Lire(S).Duree, Single(FinAnnee - Mars + 1));
  EXPECT_EQ(Lire(S).GenreDuree, DS_Jour);
  // A new end: a warning's length is counted again in days, a temporary exclusion's kept.
  Sanctions()->ModifierDateFin(S, Mars + 4);
  EXPECT_EQ(Lire(S).Duree, Single(5));
  const Cardinal T = Sanction(Temporaire, Mars, Mars + 2);
  Sanctions()->ModifierDuree(T, 1, DS_Semaine);
  Sanctions()->ModifierDateFin(T, Mars + 20);
  EXPECT_EQ(Lire(T).DateFin, Mars + 20);
  EXPECT_EQ(Lire(T).Duree, Single(1));
  EXPECT_EQ(Lire(T).GenreDuree, DS_Semaine);
  // No start: no end.
  Sanctions()->ModifierDateDebut(T, 0);
  EXPECT_EQ(Lire(T).DateDebut + Lire(T).DateFin, 0);
}

// A definitive exclusion inside the year runs to its end and the student leaves on its start;
// without a start it has no end and the student no leaving date.
TEST_F(ServiceSanction, LExclusionDefinitive) {
  const Cardinal Definitive = NatureSanction(u"Exclusion définitive", GS_ExclusionDefinitive);
  const TDateTime Debut = EncodeDate(2027, 2, 1);
  const Cardinal S = Sanction(Definitive, Debut);
  EXPECT_EQ(Lire(S).DateFin, FinAnnee);
  EXPECT_EQ(Lire(S).Duree, Single(FinAnnee - Debut + 1));
  EXPECT_EQ(LireEleve(FEleve).DateSortieEtablissement, Debut);
  Sanctions()->ModifierDateDebut(S, 0);
  EXPECT_EQ(Lire(S).DateFin, 0);
  EXPECT_EQ(LireEleve(FEleve).DateSortieEtablissement, 0);
  // A start outside the year changes neither.
  const Cardinal Hors = Sanction(Definitive, EncodeDate(2027, 8, 1));
  EXPECT_EQ(Lire(Hors).DateFin, 0);
  EXPECT_EQ(LireEleve(FEleve).DateSortieEtablissement, 0);
}

// Changing the subject re-points the sanction's dossiers of the old one and makes none; deleting
// it takes the dossier of which it was the only element.
TEST_F(ServiceSanction, SesDossiers) {
  const Cardinal S = Sanction(FBlame), Seule = Sanction(FBlame);
  const Cardinal D = DossierPour(GE_Sanction, S, FComportement);
  Sanctions()->ModifierObjetDossier(S, FSante);
  EXPECT_EQ(Table<TXiDossier>().Lire(D).NumeroObjetDossier, FSante);
  const Cardinal Avant = Table<TXiDossier>().NombreArticles();
  Sanctions()->ModifierObjetDossier(Seule, FSante);
  EXPECT_EQ(Table<TXiDossier>().NombreArticles(), Avant);
  Sanctions()->Supprimer(S);
  EXPECT_FALSE(Existe(Table<TXiDossier>(), D));
  EXPECT_THROW(Sanctions()->Supprimer(0), EExceptionArticleInexistant);
  // Taken off its student, a sanction loses its dossier too; a missing one undoes the whole array.
  const Cardinal DS = DossierPour(GE_Sanction, Seule, FSante);
  EXPECT_THROW(Sanctions()->DepersonnaliserTableau({Seule, 999}, OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  EXPECT_EQ(Lire(Seule).NumeroEleve, FEleve);
  EXPECT_TRUE(Existe(Table<TXiDossier>(), DS));
  Sanctions()->DepersonnaliserTableau({Seule}, OOT_AnnulerSiErreur);
  EXPECT_EQ(Lire(Seule).NumeroEleve, 0u);
  EXPECT_FALSE(Existe(Table<TXiDossier>(), DS));
}

class SanctionRepas : public ServiceSanction {
 protected:
  SanctionRepas() {
    FRepas = Creer<TRepasEssai>(Liste(), FBase.get());
    auto* Configuration = FBase->Parametres<TParametresConfiguration>();
    Configuration->SetActivationParGenreRepas(RepasMidi, true);
    Configuration->SetActivationParGenreRepas(RepasSoir, true);
    FTemporaire = NatureSanction(u"Exclusion", GS_ExclusionTemporaire);
  }
  // The student's regime: lunch, or lunch and dinner, every day.
  void Regime(TypeRepasEleve ARepas) {
    TypeRegimeEleve R;
    Table<TXiRegimeEleve>().InitialiserContenu(R);
    R.LibelleLong = u"Regime " + IntToStr(Integer(++FRegimes));
    R.GenreRegime = ARepas;
    const Cardinal N = Table<TXiRegimeEleve>().Creer(R);
    TypeEleve E = LireEleve(FEleve);
    E.ScolariteActive.NumeroRegimeEleve = N;
    for (Integer J = 0; J < 7; ++J) E.RegimeHebdomadaire[static_cast<TypeJourGrille>(J)] = {RepasMidi, RepasSoir};
    Eleves().Modifier(FEleve, E);
  }
  // "action meal date" per forecast call.
  std::vector<String> Appels() {
    std::vector<String> L;
    const std::vector<TAppelEnregistre> Tous = FRepas->Appels();
    for (size_t I = FDepuis; I < Tous.size(); ++I)
      if (const TAppelEnregistre& A = Tous[I]; A.Operation == u"CreerSupprimerOuModifierPourEleveNumeroALaDate")
        L.push_back(IntToStr(Integer(A.Arguments[4])) + u" " + IntToStr(Integer(A.Arguments[2])) + u" " +
                    IntToStr(Integer(A.Arguments[1] - FAujourdhui)));
    return L;
  }
  TRef<TRepasEssai> FRepas;
  size_t FDepuis = 0;  // the calls before are not looked at
  Cardinal FTemporaire = 0, FRegimes = 0;
};

TEST_F(SanctionRepas, UneExclusionPrevoitLesRepasQueLElevePrend) {
  // Wednesday to Friday, a half-board student: three lunches added, removed with the sanction.
  Regime({RepasMidi});
  const Cardinal S = Sanction(FTemporaire, FAujourdhui + 2, FAujourdhui + 4);
  EXPECT_EQ(Appels(), (std::vector<String>{u"2 0 2", u"2 0 3", u"2 0 4"}));
  Sanctions()->Supprimer(S);
  EXPECT_EQ(Appels().size(), 6u);
  EXPECT_EQ(Appels().back(), u"1 0 4");
  // A boarder: the dinners too; a day whose lunch is locked keeps it; a past day nothing.
  FDepuis = FRepas->Appels().size();
  Regime({RepasMidi, RepasSoir});
  TypeControleDemiPension C{};
  C.Date = FAujourdhui + 3;
  C.Verrouille[RepasMidi] = true;
  Table<TXiControleDemiPension>().Creer(C);
  Sanction(FTemporaire, FAujourdhui - 1, FAujourdhui + 3);
  EXPECT_EQ(Appels(), (std::vector<String>{u"2 0 0", u"2 1 0", u"2 0 1", u"2 1 1", u"2 0 2", u"2 1 2", u"2 1 3"}));
  // One day: both meals of that day.
  FDepuis = FRepas->Appels().size();
  const Cardinal UnJour = Sanction(FTemporaire, FAujourdhui + 7, FAujourdhui + 7);
  EXPECT_EQ(Lire(UnJour).Duree, Single(1));
  EXPECT_EQ(Appels(), (std::vector<String>{u"2 0 7", u"2 1 7"}));
}

TEST_F(SanctionRepas, SansRepasActiveOuSiLeServiceRefuse) {
  Regime({RepasMidi});
  FBase->Parametres<TParametresConfiguration>()->SetActivationParGenreRepas(RepasMidi, false);
  FBase->Parametres<TParametresConfiguration>()->SetActivationParGenreRepas(RepasSoir, false);
  Sanction(FTemporaire, FAujourdhui + 2, FAujourdhui + 4);
  EXPECT_TRUE(Appels().empty());
  // A refusal of the meal absences is journalled per date and meal; the sanction is made.
  FBase->Parametres<TParametresConfiguration>()->SetActivationParGenreRepas(RepasMidi, true);
  FRepas->FRefuser = true;
  TJournauxEssaiPublies Journaux;
  const Cardinal S = Sanction(FTemporaire, FAujourdhui + 2, FAujourdhui + 3);
  EXPECT_TRUE(Existe(Table<TXiSanction>(), S));
  ASSERT_EQ(Journaux->FEntrees.size(), 2u);
  EXPECT_NE(Journaux->FEntrees[0].find(u"repas du midi du 16/12/2026"), String::npos)
      << StringVersUtf8(Journaux->FEntrees[0]);
}


}  // namespace
}  // namespace test
}  // namespace qv
