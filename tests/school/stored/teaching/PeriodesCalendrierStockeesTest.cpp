// The calendar periods and their alternation links on a stored school base: the layout and
// appearance by writer kind and version, the current records written to a base file and read
// back, the origins the timetabling product's older records take from their root labels or from
// the articles they link, the built-in whole-year period and the built-in links.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include <optional>

#include "school/stored/timetable/NetTableDor_PeriodeCalendrier.h"
#include "school/stored/timetable/NetTableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tests/support/school/stored/teaching/ServicesEnseignementEssai.h"

namespace qv {
namespace test {
namespace {

// Exercises two linked tables through raw bytes: fixtures are laid out field by field, read by the
// stored layer, then checked in the in-memory tables that Xi() gives. The static helpers insert
// prerequisite articles without control and return their article number, which is what links hold
// in memory, whereas stored records hold idents. Loading a base with a product and version decides
// which stored layout reads the bytes, so Charger comes before any article is created or read. The
// origin rules are tested twice, by direct calls over a table of cases and then through one old
// record. TearDown undoes the process-wide settings.
class PeriodesCalendrierStockees : public StoreTest {
 protected:
  // Runs even when an ASSERT has cut a test short. Without the reset to country 0, the country 1
  // set by the root label test would stay current for the tests that follow it in the same
  // process.
  void TearDown() override {
    SetPaysCourantPourEssai(0);
    RetablirInstanciateursNetDor();
  }
  // A null error gives an empty string, so this can be called whether or not the read failed.
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }

  // The fields not set here keep their zero or default values. The result is the article number,
  // not AIdent, and is the value to use wherever an in-memory record refers to the period.
  static Cardinal CreerPeriode(TBaseDorEssai& B, Cardinal AIdent, TypeOrigineCreationPeriodeCalendrier AOrigine,
                               const String& ALibelle) {
    TypePeriodeCalendrier P{};
    P.Ident = AIdent;
    P.OrigineCreation = AOrigine;
    P.Libelle = ALibelle;
    return B.Xi().Table<TXiPeriodeCalendrier>()->CreerArticleSansControle(P);
  }
  // The code is built from the ident, so ident 6 gives "A6" and alternations with different idents
  // have different codes.
  static Cardinal CreerAlternance(TBaseDorEssai& B, Cardinal AIdent, TypeOrigineCreationAlternance AOrigine) {
    TypeAlternance A{};
    A.Ident = AIdent;
    A.OrigineCreation = AOrigine;
    A.Code = u"A" + IntToStr(AIdent);
    return B.Xi().Table<TXiAlternance>()->CreerArticleSansControle(A);
  }
  // Label and rank both follow the ident: ident 21 gives "C21" at rank 21. The model is what the
  // origin rules for old links compare with the kind of period.
  static Cardinal CreerCalendrier(TBaseDorEssai& B, Cardinal AIdent, TypeModeleCalendrier AModele) {
    TypeCalendrier C{};
    C.Ident = AIdent;
    C.Libelle = u"C" + IntToStr(AIdent);
    C.ModeleCalendrier = AModele;
    C.Rang = AIdent;  // the ranks are unique
    return B.Xi().Table<TXiCalendrier>()->CreerArticleSansControle(C);
  }
};

TEST_F(PeriodesCalendrierStockees, LeLayoutSuitLeProduitEtLaVersion) {
  // The 30 bytes leave out the marker that precedes the ident in the file fixture: ident 4, origin
  // 1, domain 8, colour 4, closed flag 1, and 4 for each of the three strings. The 127-byte record
  // is one byte shorter than the 128-byte one and has no origin, which is why that origin has to
  // be worked out on reading.
  EXPECT_EQ(InfoType<TypeNetPeriodeCalendrier>()->FTailleStockee, 30);
  EXPECT_EQ(InfoType<TypeNetPeriodeCalendrierDorAvant2000>()->FTailleStockee, 128);
  EXPECT_EQ(InfoType<TypeNetPeriodeCalendrierKRTAvant1600>()->FTailleStockee, 127);
  VerifierLayouts({
      {u"PERIODECALENDRIER", PQV_KRT, {8, 5}, u""},
      {u"PERIODECALENDRIER", PQV_KRT, {9, 0, 0, 0}, u"TNetPeriodeCalendrierKRTAvant1600"},
      {u"PERIODECALENDRIER", PQV_KRT, {16}, u"TNetPeriodeCalendrierDorAvant2000"},
      {u"PERIODECALENDRIER", PQV_VELTRAC, {11, 9}, u""},
      {u"PERIODECALENDRIER", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetPeriodeCalendrierDorAvant2000"},
      {u"PERIODECALENDRIER", PQV_DORVAN, {19}, u""},
      {u"PERIODECALENDRIER", PQV_DORVAN, {20, 0, 0, 0}, u"TNetPeriodeCalendrier"},
  });
}

// The current record as its fixture, in a base file written whole and opened again.
TEST_F(PeriodesCalendrierStockees, UneBaseFichierRelitLesPeriodes) {
  // The calls follow the stored field order: marker, ident, origin, label, eight domain bytes,
  // abbreviation, root label, colour, closed flag. Swapping two of them would shift or exchange
  // the fields read back.
  const std::vector<TArticleStocke> Articles = {
      {u"PERIODECALENDRIER", TOctetsBloc()
                                 .C(CanariArticle).C(5).Octet(OCPC_Expl_Trimestriel).Chaine(u"Trimestre 1")
                                 .Brut({0x06, 0, 0, 0, 0, 0, 0, 0}).Chaine(u"T1").Chaine(u"Trimestre 1").I(255).B(true)
                                 .Octets()},
  };
  // Both preparation callbacks are empty because a period refers to no other article; only the
  // last one, which receives the reopened base, has work to do.
  VerifierAllerRetourFichier(
      FDossier.Fichier("periodes.vlt"), Articles, [](TBaseDorEssai&) {}, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& R) {
        auto& Periodes = *R.Xi().Table<TXiPeriodeCalendrier>();
        // The article is looked up by ident, since its number in the reopened table is not
        // something the fixture fixes.
        const TypePeriodeCalendrier P = Periodes.Lire(Periodes.NumeroDeIdent(5));
        EXPECT_EQ(P.OrigineCreation, OCPC_Expl_Trimestriel);
        // Bit n stands for week n, so 0x06, binary 110, sets weeks 1 and 2 and leaves bit 0 clear.
        // The low byte comes first in the record.
        EXPECT_EQ(P.DomainePeriode, TypeDomaine(0x06));  // weeks 1 and 2
        EXPECT_EQ(P.Couleur, 255);
        EXPECT_TRUE(P.EstCloturee);
      });
}

// The root labels of the timetabling product's periods, by country edition.
TEST_F(PeriodesCalendrierStockees, LOrigineDesAnciennesPeriodesSuitLeurLibelleRacine) {
  struct TCas {
    Byte Pays;
    const char16_t* Racine;
    TypeOrigineCreationPeriodeCalendrier Origine;
  };
  // The same text can change meaning with the country: "Quadrimestre 2" is a semester in country 1
  // and a user period in country 0. A week number must be at most 52 and written without a leading
  // zero, so "52" passes while "53" and "017" fall back to the user origin. The whole-year label
  // needs its two leading spaces.
  const TCas Cas[] = {
      {1, u"Quadrimestre 2", OCPC_Expl_Semestriel},
      {0, u"Quadrimestre 2", OCPC_Utilisateur},
      {0, u"semestre 1", OCPC_Expl_Semestriel},
      {6, u"Term 3", OCPC_Expl_Trimestriel},
      {4, u"Trimester 1", OCPC_Expl_Trimestriel},
      {1, u"17", OCPC_Expl_Hebdo},
      {1, u"52", OCPC_Expl_Hebdo},
      {1, u"53", OCPC_Utilisateur},
      {1, u"017", OCPC_Utilisateur},
      {0, u"f", OCPC_Expl_Hebdo},
      {0, u"  année complète", OCPC_Pre_AnneeComplete},
      {0, u"année complète", OCPC_Utilisateur},
      {0, u"  annee complete", OCPC_Utilisateur},  // accents count
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(OrigineDeLibelleRacineKRT(C.Racine, C.Pays), C.Origine) << int(C.Pays) << " " << StringVersUtf8(C.Racine);

  // Through the 127-byte record of an Italian edition.
  SetPaysCourantPourEssai(1);
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15});
  // This record has no marker and begins with the ident. Its size adds up as 4 for the ident, 52
  // for the label, 8 for the domain, 6 for the abbreviation, 52 for the root label, 4 for the
  // colour and 1 for the flag, which makes 127; a short string of N characters thus takes 2N + 2
  // bytes.
  TOctetsBloc O;
  O.C(7);
  ChaineCourte<25>(O, u"Second quadrimestre").Brut({0, 0, 0, 0, 0, 0, 0, 0});
  ChaineCourte<2>(O, u"Q2");
  ChaineCourte<25>(O, u"Quadrimestre 2").I(0).B(false);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"PERIODECALENDRIER"), O.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  auto& Periodes = *Base.Xi().Table<TXiPeriodeCalendrier>();
  const TypePeriodeCalendrier P = Periodes.Lire(Periodes.NumeroDeIdent(7));
  // The root label "Quadrimestre 2" under country 1 gives this origin, as in the first case above.
  // The label "Second quadrimestre" is kept as it was stored.
  EXPECT_EQ(P.OrigineCreation, OCPC_Expl_Semestriel);
  EXPECT_EQ(P.Libelle, u"Second quadrimestre");
  EXPECT_EQ(P.Abreviation, u"Q2");
}

// The whole-year period, by base: made on an empty base; a whole-year period of another label
// kept; nothing more at a second pass; nothing on a read-only base.
TEST_F(PeriodesCalendrierStockees, LaPeriodeAnneeComplete) {
  struct TCas {
    bool LectureSeule;
    bool AvecPeriode;
  };
  for (const TCas& C : {TCas{false, false}, TCas{false, true}, TCas{true, false}}) {
    SCOPED_TRACE(testing::Message() << C.LectureSeule << " " << C.AvecPeriode);
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    auto& Periodes = *Base.Xi().Table<TXiPeriodeCalendrier>();
    // The existing period has the whole-year origin but another label, so finding it depends on
    // the origin and not on the text.
    const Cardinal Existante = C.AvecPeriode ? CreerPeriode(Base, 30, OCPC_Pre_AnneeComplete, u"Toute l'année") : 0;
    // The second pass must find what the first one made; otherwise the count of 1 checked below
    // would become 2.
    for (int Passage = 0; Passage < 2; ++Passage)
      Base.Xi().InitialiserArticlesInitiaux(&TXiPeriodeCalendrier::Classe(), C.LectureSeule);
    if (C.LectureSeule) {
      EXPECT_EQ(Periodes.NombreArticles(), 0u);
      // Number 0 means that there is no such period.
      EXPECT_EQ(Periodes.NumeroPeriodeAnneeComplete(), 0u);
      continue;
    }
    // These are assertions because the lines below read the article by its number, which must not
    // be 0.
    ASSERT_EQ(Periodes.NombreArticles(), 1u);
    const Cardinal Annee = Periodes.NumeroPeriodeAnneeComplete();
    ASSERT_NE(Annee, 0u);
    if (C.AvecPeriode) {
      EXPECT_EQ(Annee, Existante);
      continue;
    }
    const TypePeriodeCalendrier P = Periodes.Lire(Annee);
    EXPECT_EQ(P.OrigineCreation, OCPC_Pre_AnneeComplete);
    EXPECT_EQ(P.Libelle, u"  Année Complète");
    EXPECT_EQ(P.Abreviation, u"AC");
    EXPECT_EQ(P.LibelleRacine, u"AC");
    EXPECT_EQ(P.DomainePeriode.NombreSemaines(), 52);
  }
}

TEST_F(PeriodesCalendrierStockees, LeLayoutDesLiensSuitLeProduitEtLaVersion) {
  // The 17 bytes are the ident, a one-byte origin and three 4-byte references. The 16-byte record
  // lacks the origin, which is then deduced from the linked articles.
  EXPECT_EQ(InfoType<TypeNetRelationAlternancePeriodeCalendrierCalendrier>()->FTailleStockee, 17);
  EXPECT_EQ(InfoType<TypeNetRelationAlternancePeriodeCalendrierKRTAvant1600>()->FTailleStockee, 16);
  constexpr const char16_t* Nom = u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER";
  VerifierLayouts({
      // No minimum version: a timetabling-product base at 8.x has the links without the periods.
      {Nom, PQV_KRT, {8, 5}, u"TNetRelationAlternancePeriodeCalendrierKRTAvant1600"},
      {Nom, PQV_KRT, {15, 9}, u"TNetRelationAlternancePeriodeCalendrierKRTAvant1600"},
      {Nom, PQV_KRT, {16}, u"TNetRelationAlternancePeriodeCalendrierCalendrier"},
      {Nom, PQV_VELTRAC, {10}, u"TNetRelationAlternancePeriodeCalendrierCalendrier"},
      {Nom, PQV_DORVAN, {21}, u"TNetRelationAlternancePeriodeCalendrierCalendrier"},
  });
}

// The current 17-byte record, linking a stored alternation and period, without calendar.
TEST_F(PeriodesCalendrierStockees, UneBaseFichierRelitLesLiens) {
  // After the marker come link 9, its origin, alternation 6, period 5 and calendar 0. The
  // references are idents.
  const std::vector<TArticleStocke> Articles = {
      {u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER",
       TOctetsBloc().C(CanariArticle).C(9).Octet(OCRAPCC_Expl_Trimestrielles).C(6).C(5).C(0).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("liens.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        // The linked articles must be in the base for idents 6 and 5 to be turned into article
        // numbers on reading.
        CreerAlternance(B, 6, OCA_Vide);
        CreerPeriode(B, 5, OCPC_Expl_Trimestriel, u"Trimestre 1");
      },
      [](TBaseDorEssai& R) {
        auto& Liens = *R.Xi().Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
        const auto L = Liens.Lire(Liens.NumeroDeIdent(9));
        EXPECT_EQ(L.OrigineCreation, OCRAPCC_Expl_Trimestrielles);
        // The expected numbers are looked up in the reopened base, as the link holds numbers valid
        // in that base's tables. A stored ident of 0 stays 0, meaning no calendar.
        EXPECT_EQ(L.NumeroAlternance, R.Xi().Table<TXiAlternance>()->NumeroDeIdent(6));
        EXPECT_EQ(L.NumeroPeriodeCalendrier, R.Xi().Table<TXiPeriodeCalendrier>()->NumeroDeIdent(5));
        EXPECT_EQ(L.NumeroCalendrier, 0u);
      });
}

// The origins the timetabling product's links take from the articles they link.
TEST_F(PeriodesCalendrierStockees, LOrigineDesAnciensLiensSuitCeQuIlsRelient) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15});
  // The variables hold article numbers, which the direct calls take; the raw record at the end
  // uses the idents 1, 12 and 21 instead.
  const Cardinal Vide = CreerAlternance(Base, 1, OCA_Vide), H = CreerAlternance(Base, 2, OCA_Pre_H),
                 Autre = CreerAlternance(Base, 3, OCA_Utilisateur);
  const Cardinal Annee = CreerPeriode(Base, 11, OCPC_Pre_AnneeComplete, u"  Année Complète"),
                 T1 = CreerPeriode(Base, 12, OCPC_Expl_Trimestriel, u"Trimestre 1"),
                 S1 = CreerPeriode(Base, 13, OCPC_Expl_Semestriel, u"Semestre 1");
  const Cardinal CalT = CreerCalendrier(Base, 21, Trimestriel), CalP = CreerCalendrier(Base, 22, Personnalise),
                 CalS = CreerCalendrier(Base, 23, Semestriel);
  struct TCas {
    Cardinal Alternance, Periode, Calendrier;
    TypeOrigineCreationRAPCC Origine;
  };
  // With the empty alternation, a term in a term calendar or a semester in a semester calendar
  // gets the matching origin, while a term in a calendar of another model gets
  // OCRAPCC_Pre_AltVidePeriode. Without a calendar, only the whole-year period is recognised. An
  // unreadable alternation or period gives the user origin and no failure.
  const TCas Cas[] = {
      {Vide, Annee, 0, OCRAPCC_Vide},
      {Vide, Annee, CalT, OCRAPCC_Pre_AltVidePeAnnuelle},
      {Vide, T1, CalT, OCRAPCC_Expl_Trimestrielles},
      {Vide, T1, CalP, OCRAPCC_Pre_AltVidePeriode},
      {Vide, T1, CalS, OCRAPCC_Pre_AltVidePeriode},
      {Vide, S1, CalS, OCRAPCC_Expl_Semestrielles},
      {Vide, T1, 0, OCRAPCC_Utilisateur},
      {H, Annee, CalT, OCRAPCC_Expl_AltAnnuellesPeAnnuelle},
      {H, T1, 0, OCRAPCC_Utilisateur},
      {Autre, Annee, 0, OCRAPCC_Utilisateur},
      {99, Annee, 0, OCRAPCC_Utilisateur},  // an alternation that cannot be read
      {Vide, 99, CalT, OCRAPCC_Utilisateur},
  };
  const auto* Alternances = Base.Xi().Table<TXiAlternance>();
  const auto* Periodes = Base.Xi().Table<TXiPeriodeCalendrier>();
  const auto* Calendriers = Base.Xi().Table<TXiCalendrier>();
  for (const TCas& C : Cas)
    EXPECT_EQ(OrigineDeRelationKRT(Alternances, Periodes, Calendriers, C.Alternance, C.Periode, C.Calendrier), C.Origine)
        << C.Alternance << " " << C.Periode << " " << C.Calendrier;

  // Through the 16-byte record: the empty alternation over a term of a term calendar.
  TRef<IErreur> Erreur;
  // Four 4-byte values make the 16 bytes: link 8, alternation 1 (Vide), period 12 (T1) and
  // calendar 21 (CalT). This is the third case of the table, reached here through idents.
  LireArticles(StockeeDe(Base, u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"),
               TOctetsBloc().C(8).C(1).C(12).C(21).Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  auto& Liens = *Base.Xi().Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  const auto L = Liens.Lire(Liens.NumeroDeIdent(8));
  EXPECT_EQ(L.OrigineCreation, OCRAPCC_Expl_Trimestrielles);
  EXPECT_EQ(L.NumeroCalendrier, CalT);
}

// The built-in links, by base: on an empty base the empty link and the yearly links of the four
// built-in yearly alternations, none twice at a second pass; a yearly alternation already linked
// to a term gets none; nothing on a read-only base.
TEST_F(PeriodesCalendrierStockees, LesLiensPredefinis) {
  struct TCas {
    bool LectureSeule;
    bool HSurUnTrimestre;
  };
  for (const TCas& C : {TCas{false, false}, TCas{false, true}, TCas{true, false}}) {
    SCOPED_TRACE(testing::Message() << C.LectureSeule << " " << C.HSurUnTrimestre);
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    auto& Alternances = *Base.Xi().Table<TXiAlternance>();
    auto& Periodes = *Base.Xi().Table<TXiPeriodeCalendrier>();
    auto& Liens = *Base.Xi().Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
    // Alternations and periods are made with the read-only flag off in every case, so that a table
    // of links left empty is due to the flag passed for the links and not to missing articles to
    // link. They must exist before the links are initialised.
    Base.Xi().InitialiserArticlesInitiaux(&TXiAlternance::Classe(), false);
    Base.Xi().InitialiserArticlesInitiaux(&TXiPeriodeCalendrier::Classe(), false);
    Cardinal Avant = 0;
    if (C.HSurUnTrimestre) {
      TypeRelationAlternancePeriodeCalendrierCalendrier L;
      // L is declared without an initialiser, so its contents are set here before the two
      // references are filled in.
      Liens.InitialiserContenu(L);
      L.NumeroAlternance = Alternances.GetNumeroParOrigine(OCA_Pre_H);
      TypePeriodeCalendrier T1{};
      T1.Ident = 40;
      T1.OrigineCreation = OCPC_Expl_Trimestriel;
      T1.Libelle = u"Trimestre 1";
      T1.DomainePeriode = TypeDomaine(0x06);  // weeks 1 and 2: neither none nor the whole year
      L.NumeroPeriodeCalendrier = Periodes.CreerArticleSansControle(T1);
      Liens.Creer(L);
      Avant = 1;
    }
    // The link on the term, when there is one, is already in place before the first pass, which is
    // what lets that pass skip alternation H.
    for (int Passage = 0; Passage < 2; ++Passage)
      Base.Xi().InitialiserArticlesInitiaux(&TXiRelationAlternancePeriodeCalendrierCalendrier::Classe(), C.LectureSeule);
    if (C.LectureSeule) {
      EXPECT_EQ(Liens.NombreArticles(), 0u);
      EXPECT_EQ(Liens.NumeroRelationParDefaut(), 0u);
      continue;
    }
    const Cardinal Annee = Periodes.NumeroPeriodeAnneeComplete();
    const Cardinal Defaut = Liens.NumeroRelationParDefaut();
    ASSERT_NE(Defaut, 0u);
    EXPECT_EQ(Liens.Lire(Defaut).OrigineCreation, OCRAPCC_Vide);
    // The default link is also the one found by its three references: empty alternation,
    // whole-year period, calendar 0.
    EXPECT_EQ(Liens.ChercherRelation(Alternances.GetNumeroParOrigine(OCA_Vide), Annee, 0), Defaut);
    for (const auto Origine : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
      const Cardinal Lien = Liens.ChercherRelation(Alternances.GetNumeroParOrigine(Origine), Annee, 0);
      if (C.HSurUnTrimestre && Origine == OCA_Pre_H) {
        // ChercherRelation returns 0 when no link has these references: H keeps its term link and
        // gains no yearly one.
        EXPECT_EQ(Lien, 0u);
        continue;
      }
      ASSERT_NE(Lien, 0u) << int(Origine);
      EXPECT_EQ(Liens.Lire(Lien).OrigineCreation, OCRAPCC_Expl_AltAnnuellesPeAnnuelle);
    }
    // Both cases end at 5 links. An empty base gets the empty link and four yearly ones; with H
    // already linked, the 1 existing link is joined by the empty link and the three for Q, Q1 and
    // Q2. A duplicate from the second pass would raise the count.
    EXPECT_EQ(Liens.NombreArticles(), Avant + (C.HSurUnTrimestre ? 4u : 5u));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
