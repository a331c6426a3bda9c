// The stored layouts of the resource absences, their motives and the accompanying teachers' links:
// the layout each base gets, the current records of a real base file as their byte fixtures, the
// older records, the hostile genre, origin and status bytes, and the fifteen built-in motives made
// sure of at every load.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

#include "core/objets/DictionnaireExtensions.h"

#include "school/stored/life/NetTableDor_AbsenceRessource.h"
#include "school/stored/life/NetTableDor_MotifAbsenceRessource.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.h"

namespace qv {
namespace test {
namespace {

// The motives' service as the manager calls it, given by the test: the table's checked creation.
class TServicesMotifsRessourceEssai : public TServicesConversionRefuses {
 public:
  Cardinal CreerMotifAbsenceRessource(TBaseXi* ABase, const TypeMotifAbsenceRessource& AMotif) override {
    ++FCreations;
    return CreerDansTable<TXiMotifAbsenceRessource>(ABase, [&](TypeMotifAbsenceRessource& M) { M = AMotif; });
  }
  int FCreations = 0;
};

class AbsencesRessourcesStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
    RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  static void Lire(TBaseDorEssai& ABase, const char16_t* ATable, const TOctetsBloc& AOctets, TRef<IErreur>& AErreur) {
    LireArticles(StockeeDe(ABase, ATable), AOctets.Octets(), 1, AErreur);
  }
  static void LireSansErreur(TBaseDorEssai& ABase, const char16_t* ATable, const TOctetsBloc& AOctets) {
    TRef<IErreur> Erreur;
    Lire(ABase, ATable, AOctets, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(ATable) << " " << StringVersUtf8(MessagesDe(Erreur));
  }
  static Cardinal Professeur3(TBaseDorEssai& B) {
    return ArticleEssai<TXiProfesseur>(B, 3, [](TypeProfesseur& P) { P.Nom = u"Martin"; });
  }
  TRef<TServicesMotifsRessourceEssai> FServices{Creer<TServicesMotifsRessourceEssai>()};
};

TEST_F(AbsencesRessourcesStockees, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"ABSENCERESSOURCE", PQV_KRT, {15, 9}, u"TNetAbsenceKRTAvant1600"},
      {u"ABSENCERESSOURCE", PQV_KRT, {16}, u"TNetAbsenceRessource"},
      {u"ABSENCERESSOURCE", PQV_VELTRAC, {10, 5}, u"TNetAbsenceProfesseurVLTAvant11_0_0"},
      {u"ABSENCERESSOURCE", PQV_VELTRAC, {19, 9}, u"TNetVltAbsenceRessourceAvantDorvan"},
      {u"ABSENCERESSOURCE", PQV_DORVAN, {19, 9}, u""},
      {u"ABSENCERESSOURCE", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetAbsenceRessource"},
      {u"MOTIFABSENCERESSOURCE", PQV_KRT, {19, 9}, u"TNetMotifAbsenceRessourceKRTAvantDorvan"},
      {u"MOTIFABSENCERESSOURCE", PQV_VELTRAC, {10, 5}, u"TNetMotifAbsenceProfesseurVLTAvant11_0_0"},
      {u"MOTIFABSENCERESSOURCE", PQV_VELTRAC, {11, 5}, u"TNetMotifAbsenceProfesseurVLTAvant12_0_0"},
      {u"MOTIFABSENCERESSOURCE", PQV_VELTRAC, {19, 9}, u"TNetMotifAbsenceRessourceVLTAvantDORVAN"},
      {u"MOTIFABSENCERESSOURCE", PQV_DORVAN, {19, 9}, u""},
      {u"MOTIFABSENCERESSOURCE", PQV_KRT, {20}, u"TNetMotifAbsenceRessource"},
      {u"RELATIONABSENCERESSOURCEPROF", PQV_VELTRAC, {19, 9}, u""},
      {u"RELATIONABSENCERESSOURCEPROF", PQV_DORVAN, {19, 9}, u""},
      {u"RELATIONABSENCERESSOURCEPROF", PQV_KRT, {12}, u"TNetRelationAbsenceRessourceProf"},
      {u"RELATIONABSENCERESSOURCEPROF", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetRelationAbsenceRessourceProf"},
  });
}

// A new base file keeps a motive (19 bytes and its label's UTF-8 length), an outing of a class
// (25 and its memo's) and its accompanying teacher's link (12) as their bytes.
TEST_F(AbsencesRessourcesStockees, UneBaseFichierRelitChaqueTableALIdentique) {
  const std::vector<TArticleStocke> Articles = {
      {u"MOTIFABSENCERESSOURCE", TOctetsBloc()
                                     .C(CanariArticle).C(105).Octet(OCMAR_Utilisateur).I(0x123456)
                                     .Octet(Accompagnateur).Octet(AbsEleve).Octet(AbsEleve).Octet(SMAucun).Octet(Personnel)
                                     .Chaine(u"Pèlerinage").Octet(depSystemeEducatif).Octets()},
      {u"ABSENCERESSOURCE", TOctetsBloc()
                                .C(CanariArticle).C(106).C(100).C(119).C(105).Octet(Professeur).C(3).Chaine(u"Car à 8 h")
                                .Octets()},
      {u"RELATIONABSENCERESSOURCEPROF", TOctetsBloc().C(CanariArticle).C(107).C(106).C(3).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("absences.vlt"), Articles, [](TBaseDorEssai&) {}, [](TBaseDorEssai& B) { Professeur3(B); },
      [](TBaseDorEssai& Relue) {
        const TypeMotifAbsenceRessource M = LuParIdent<TXiMotifAbsenceRessource>(Relue, 105);
        EXPECT_EQ(M.Libelle, u"Pèlerinage");
        EXPECT_EQ(M.StatutMotif[Salle], Personnel);
        EXPECT_EQ(M.StatutDEP, depSystemeEducatif);
        const Cardinal Prof = Relue.Xi().Table<TXiProfesseur>()->NumeroDeIdent(3);
        const TypeAbsenceRessource A = LuParIdent<TXiAbsenceRessource>(Relue, 106);
        EXPECT_EQ(A.NumeroRessource, Prof);
        EXPECT_EQ(A.NumeroMotif, Relue.Xi().Table<TXiMotifAbsenceRessource>()->NumeroDeIdent(105));
        EXPECT_EQ(A.MemoAbsence, u"Car à 8 h");
        const TypeRelationAbsenceRessourceProf L = LuParIdent<TXiRelationAbsenceRessourceProf>(Relue, 107);
        EXPECT_EQ(L.NumeroProf, Prof);
        EXPECT_EQ(L.NumeroAbsenceRessource, Relue.Xi().Table<TXiAbsenceRessource>()->NumeroDeIdent(106));
        // The new base got the fifteen built-in motives; the base read again, read only, finds them.
        const TXiMotifAbsenceRessource& Motifs = *Relue.Xi().Table<TXiMotifAbsenceRessource>();
        EXPECT_EQ(Motifs.NombreArticles(), 16u);
        for (Integer O = OCMAR_Pre_Maladie; O <= OCMAR_Pre_Stage; ++O)
          EXPECT_TRUE(Motifs.EstMotifPreExistant(
              Motifs.GetNumeroMotifPreExistant(static_cast<TypeOrigineCreationMotifAbsenceRessource>(O))));
      });
}

// The older records of every size: this product's motives take a built-in origin and spelling
// from their label (trimmed, case and accents ignored) and their teachers' status in its older
// form below 12; its absences are teachers', "Autres" when their motive is missing; the
// timetabling product's keep every status and have no memo.
TEST_F(AbsencesRessourcesStockees, LesEnregistrementsAnciensSontConvertis) {
  {  // this product below 11: ANSI labels, no marker
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    Professeur3(Base);
    TOctetsBloc Motif, Autre;
    ChaineCourteAnsi<26>(Motif.C(1).I(0xABCDEF).Octet(0), u" MALADIE ");
    ChaineCourteAnsi<26>(Autre.C(2).I(0).Octet(2), u"Sortie au musée");
    ASSERT_EQ(Motif.Octets().size(), 36u);
    LireSansErreur(Base, u"MOTIFABSENCERESSOURCE", Motif);
    LireSansErreur(Base, u"MOTIFABSENCERESSOURCE", Autre);
    const TypeMotifAbsenceRessource M = LuParIdent<TXiMotifAbsenceRessource>(Base, 1);
    EXPECT_EQ(M.OrigineCreation, OCMAR_Pre_Maladie);
    EXPECT_EQ(M.Libelle, u"Maladie");
    EXPECT_EQ(M.CouleurMotif, 0xABCDEF);
    EXPECT_EQ(M.StatutMotif[Professeur], Administratif);
    EXPECT_EQ(M.StatutMotif[TypeGenreRessource::Classe], SMAucun);
    const TypeMotifAbsenceRessource A = LuParIdent<TXiMotifAbsenceRessource>(Base, 2);
    EXPECT_EQ(A.OrigineCreation, OCMAR_Utilisateur);
    EXPECT_EQ(A.StatutMotif[Professeur], Accompagnateur);
    // No "Autres" motive yet: the absence without its motive is an error, kept.
    TRef<IErreur> Erreur;
    Lire(Base, u"ABSENCERESSOURCE", TOctetsBloc().C(5).C(10).C(20).C(0).C(3), Erreur);
    EXPECT_TRUE(Erreur);
    EXPECT_EQ(LuParIdent<TXiAbsenceRessource>(Base, 5).NumeroMotif, 0u);
  }
  {  // this product from 11: the marker, wide labels; an unknown status byte from 12 is an error
    for (const Byte Mineure : {11, 19}) {
      SCOPED_TRACE(static_cast<int>(Mineure));
      TBaseDorEssai Base;
      Base.Charger(PQV_VELTRAC, {Mineure, 5});
      Professeur3(Base);
      TOctetsBloc Autres, Motif;
      ChaineCourte<25>(Autres.C(CanariArticle).C(1).I(0x0000FF).Octet(1), u"autres");
      ChaineCourte<25>(Motif.C(CanariArticle).C(2).I(0x00FF00).Octet(0), u"Réunion");
      ASSERT_EQ(Autres.Octets().size(), 4u + 61u);
      LireSansErreur(Base, u"MOTIFABSENCERESSOURCE", Autres);
      LireSansErreur(Base, u"MOTIFABSENCERESSOURCE", Motif);
      const TypeMotifAbsenceRessource A = LuParIdent<TXiMotifAbsenceRessource>(Base, 1);
      EXPECT_EQ(A.OrigineCreation, OCMAR_Pre_Autres);
      EXPECT_EQ(A.Libelle, u"Autres");
      EXPECT_EQ(A.StatutMotif[Professeur], Mineure == 11 ? Personnel : Administratif);
      EXPECT_EQ(LuParIdent<TXiMotifAbsenceRessource>(Base, 2).StatutMotif[Professeur],
                Mineure == 11 ? Administratif : SMAucun);
      // No motive, or a missing one, gives the built-in "Autres"; the genre is the teachers'.
      LireSansErreur(Base, u"ABSENCERESSOURCE", TOctetsBloc().C(CanariArticle).C(5).C(10).C(20).C(0).C(3));
      TRef<IErreur> Erreur;
      Lire(Base, u"ABSENCERESSOURCE", TOctetsBloc().C(CanariArticle).C(6).C(30).C(40).C(77).C(3), Erreur);
      for (const Cardinal Ident : {5u, 6u}) {
        const TypeAbsenceRessource X = LuParIdent<TXiAbsenceRessource>(Base, Ident);
        EXPECT_EQ(X.NumeroMotif, Base.Xi().Table<TXiMotifAbsenceRessource>()->NumeroDeIdent(1));
        EXPECT_EQ(X.GenreRessource, Professeur);
        EXPECT_EQ(X.NumeroRessource, Base.Xi().Table<TXiProfesseur>()->NumeroDeIdent(3));
        EXPECT_TRUE(X.MemoAbsence.empty());
      }
      TRef<IErreur> Hors;
      Lire(Base, u"MOTIFABSENCERESSOURCE",
           ChaineCourte<25>(TOctetsBloc().C(CanariArticle).C(8).I(0).Octet(9), u"Hors type"), Hors);
      EXPECT_EQ(static_cast<bool>(Hors), Mineure == 19);
      EXPECT_EQ(LuParIdent<TXiMotifAbsenceRessource>(Base, 8).StatutMotif[Professeur], SMAucun);
    }
  }
  {  // the timetabling product below 16, no marker: every status and the origin, no memo
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {15, 5});
    Professeur3(Base);
    TOctetsBloc Motif;
    ChaineCourte<25>(Motif.C(1).I(0x800080).Octet(Accompagnateur).Octet(AbsEleve).Octet(AbsEleve)
                         .Octet(AbsEleve).Octet(SMAucun),
                     u"Sortie pédagogique")
        .Octet(depRaisonIndividuelle).Octet(OCMAR_Pre_SortiePedagogique);
    ASSERT_EQ(Motif.Octets().size(), 67u);
    LireSansErreur(Base, u"MOTIFABSENCERESSOURCE", Motif);
    const TypeMotifAbsenceRessource M = LuParIdent<TXiMotifAbsenceRessource>(Base, 1);
    EXPECT_EQ(M.OrigineCreation, OCMAR_Pre_SortiePedagogique);
    EXPECT_EQ(M.StatutMotif[PartieDivision], AbsEleve);
    EXPECT_EQ(M.StatutDEP, depRaisonIndividuelle);
    const TOctetsBloc Absence = TOctetsBloc().C(5).C(10).C(20).C(1).Octet(Professeur).C(3);
    ASSERT_EQ(Absence.Octets().size(), 21u);
    LireSansErreur(Base, u"ABSENCERESSOURCE", Absence);
    const TypeAbsenceRessource X = LuParIdent<TXiAbsenceRessource>(Base, 5);
    EXPECT_EQ(X.NumeroMotif, Base.Xi().Table<TXiMotifAbsenceRessource>()->NumeroDeIdent(1));
    EXPECT_TRUE(X.MemoAbsence.empty());
  }
}

// A genre above the rooms is "Ressource inexistante", the resource 0 and the genre the first, the
// absence kept; an origin or a status byte beyond its type is the record's error, its first value.
TEST_F(AbsencesRessourcesStockees, LesOctetsHorsDeLeurTypeSontDesErreurs) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  TRef<IErreur> Erreur;
  Lire(Base, u"MOTIFABSENCERESSOURCE",
       TOctetsBloc().C(CanariArticle).C(7).Octet(16).I(0).Octet(0).Octet(0).Octet(5).Octet(0).Octet(0).Chaine(u"Hors")
           .Octet(0),
       Erreur);
  EXPECT_TRUE(Erreur);
  const TypeMotifAbsenceRessource M = LuParIdent<TXiMotifAbsenceRessource>(Base, 7);
  EXPECT_EQ(M.OrigineCreation, OCMAR_Utilisateur);
  EXPECT_EQ(M.StatutMotif[TypeGenreRessource::Classe], SMAucun);
  Erreur = nullptr;
  Lire(Base, u"ABSENCERESSOURCE",
       TOctetsBloc().C(CanariArticle).C(8).C(1).C(2).C(7).Octet(5).C(3).Chaine(u""), Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(StringVersUtf8(MessagesDe(Erreur)).find("Ressource inexistante"), std::string::npos);
  const TypeAbsenceRessource A = LuParIdent<TXiAbsenceRessource>(Base, 8);
  EXPECT_EQ(A.GenreRessource, Professeur);
  EXPECT_EQ(A.NumeroRessource, 0u);
  EXPECT_EQ(A.NumeroMotif, Base.Xi().Table<TXiMotifAbsenceRessource>()->NumeroDeIdent(7));
}

// Every load makes sure of the fifteen built-in motives with the labels, colours and statuses of
// their rows: a motive of its label found keeps its own origin, a second load creates none, a
// read-only base only finds; a refused creation keeps 0 and the others go on.
TEST_F(AbsencesRessourcesStockees, LesMotifsPredefinisAChaqueChargement) {
  struct TLigne {
    TypeOrigineCreationMotifAbsenceRessource Origine;
    const char16_t* Libelle;
    Integer Couleur;
    TypeStatutMotif Professeur, Classes;
  };
  const TLigne Lignes[] = {
      {OCMAR_Pre_Maladie, u"Maladie", 0x00FFFF, Personnel, SMAucun},
      {OCMAR_Pre_GardeEnfant, u"Garde d'enfant", 0x0000FF, Personnel, SMAucun},
      {OCMAR_Pre_EvenementFamilial, u"Evènement familial", 0xFF8080, Personnel, SMAucun},
      {OCMAR_Pre_ConvenancePersonnel, u"Convenance personnelle", 0xFF0000, Personnel, SMAucun},
      {OCMAR_Pre_Examens, u"Examens", 0x40FF00, Personnel, SMAucun},
      {OCMAR_Pre_Autres, u"Autres", 0xFF80FF, Personnel, SMAucun},
      {OCMAR_Pre_FormationEtConcours, u"Formations et concours", 0xFFFF00, Administratif, SMAucun},
      {OCMAR_Pre_Syndicat, u"Syndicat", 0x808040, Administratif, SMAucun},
      {OCMAR_Pre_FunctionsElectives, u"Fonctions électives", 0x0080FF, Administratif, SMAucun},
      {OCMAR_Pre_ReunionsInternes, u"Réunions internes", 0x008080, Administratif, SMAucun},
      {OCMAR_Pre_SortiePedagogique, u"Sortie pédagogique", 0x800080, Accompagnateur, AbsEleve},
      {OCMAR_Pre_ActiviteSportive, u"Activité sportive", 0x808000, Accompagnateur, AbsEleve},
      {OCMAR_Pre_ActiviteCulturelle, u"Activité culturelle", 0xF0CAA6, Accompagnateur, AbsEleve},
      {OCMAR_Pre_Metierama, u"Métiérama", 0x000080, Accompagnateur, AbsEleve},
      {OCMAR_Pre_Stage, u"Stage", 0xFF00FF, SMAucun, AbsEleve},
  };
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  TXiMotifAbsenceRessource& Motifs = *Base.Xi().Table<TXiMotifAbsenceRessource>();
  TypeMotifAbsenceRessource Syndicat{};
  Syndicat.Libelle = u"Syndicat";
  Syndicat.CouleurMotif = 0x010203;
  const Cardinal LSyndicat = Motifs.Creer(Syndicat);
  // Read only: found, nothing made.
  Base.Xi().InitialiserArticlesInitiaux(&TXiMotifAbsenceRessource::Classe(), true);
  EXPECT_EQ(Motifs.NombreArticles(), 1u);
  EXPECT_EQ(Motifs.GetNumeroMotifPreExistant(OCMAR_Pre_Syndicat), LSyndicat);
  EXPECT_EQ(Motifs.GetNumeroMotifPreExistant(OCMAR_Pre_Maladie), 0u);
  for (int Fois = 0; Fois < 2; ++Fois) {
    Base.Xi().InitialiserArticlesInitiaux(&TXiMotifAbsenceRessource::Classe(), false);
    EXPECT_EQ(Motifs.NombreArticles(), 15u);
  }
  EXPECT_EQ(FServices->FCreations, 14);
  for (const TLigne& L : Lignes) {
    SCOPED_TRACE(static_cast<int>(L.Origine));
    const Cardinal N = Motifs.GetNumeroMotifPreExistant(L.Origine);
    ASSERT_NE(N, 0u);
    const TypeMotifAbsenceRessource M = Motifs.Lire(N);
    EXPECT_EQ(M.Libelle, L.Libelle);
    if (L.Origine == OCMAR_Pre_Syndicat) {
      EXPECT_EQ(M.OrigineCreation, OCMAR_Utilisateur);
      EXPECT_EQ(M.CouleurMotif, 0x010203);
      continue;
    }
    EXPECT_EQ(M.OrigineCreation, L.Origine);
    EXPECT_EQ(M.CouleurMotif, L.Couleur);
    EXPECT_EQ(M.StatutDEP, depAucun);
    EXPECT_EQ(M.StatutMotif[Professeur], L.Professeur);
    for (const TypeGenreRessource G : {Groupe, TypeGenreRessource::Classe, PartieDivision})
      EXPECT_EQ(M.StatutMotif[G], L.Classes);
    EXPECT_EQ(M.StatutMotif[Salle], SMAucun);
  }
  // Without the services, nothing is made: the numbers stay 0, the base loads.
  TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID);
  Motifs.Vider();
  Base.Xi().InitialiserArticlesInitiaux(&TXiMotifAbsenceRessource::Classe(), false);
  EXPECT_EQ(Motifs.NombreArticles(), 0u);
  EXPECT_EQ(Motifs.GetNumeroMotifPreExistant(OCMAR_Pre_Stage), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
