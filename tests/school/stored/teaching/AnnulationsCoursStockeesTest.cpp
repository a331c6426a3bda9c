// The cancellations and the replacement requests on a stored school base: the layout by writer
// kind and version, every older record's signed or typed cause as a table, the council label of
// this product's older manual cancellations, the current records written and read back through a
// real base file, and a deletion's record converting nothing.
#include <cstring>
#include <optional>

#include "AideLectureStockee.h"
#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/Version.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/timetable/NetTableDor_AnnulationCours.h"
#include "school/stored/timetable/NetTableDor_InfosDemandeRemplacement.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"

namespace qv {
namespace test {
namespace annulations_stockees {

// Checks how course cancellations and replacement requests pass between stored records and the
// base's articles. Stored records name courses, absences and teachers by ident while articles hold
// article numbers, so Remplir first creates the targets with the idents below and Numero gives the
// number expected in a given base. The product and version given to Charger select the stored
// table, whose record type a test must then match. Older records are built in memory and read or
// converted; the current ones also go through a file that is saved and opened again.
constexpr Cardinal cCours = 100, cAbsence = 200, cProfesseur = 300;

// The council labels asked while an older base is read; every other conversion raises.
class TServicesConversionEtiquettes : public TServicesConversionNonAttendus {
 public:
  // Only records the call, so a test can check how many labels were asked for, on which course and
  // for which weeks.
  void EtiqueterCoursPourConseilSiPasDeja(TBaseXi*, Cardinal ACours, const TypeDomaine& ADomaine) override {
    FEtiquetages.push_back({ACours, ADomaine});
  }

  std::vector<std::pair<Cardinal, TypeDomaine>> FEtiquetages;
};

class AnnulationsCoursStockees : public StoreTest {
 protected:
  // The test framework calls this after a failed assertion too, so the restoration is not skipped
  // when a test returns early.
  void TearDown() override { RetablirInstanciateursNetDor(); }

  static void Remplir(TBaseDorEssai& ABase) {
    // Must run once the base is loaded or created and before any record is converted: a record's
    // idents 100, 200 and 300 can be resolved only if these articles exist.
    TypeCours C{};
    C.Ident = cCours;
    ABase.Xi().Table<TXiCours>()->CreerArticleSansControle(C);
    TypeAbsenceRessource A{};
    A.Ident = cAbsence;
    ABase.Xi().Table<TXiAbsenceRessource>()->CreerArticleSansControle(A);
    TypeProfesseur P{};
    P.Ident = cProfesseur;
    P.Nom = u"DUPONT";
    ABase.Xi().Table<TXiProfesseur>()->CreerArticleSansControle(P);
  }
  template <class TTable>
  static Cardinal Numero(TBaseDorEssai& ABase, Cardinal AIdent) {
    // Looked up in the base given, because an article number belongs to one base while the ident
    // is what the file carries from one to the other.
    return ABase.Xi().Table<TTable>()->NumeroDeIdent(AIdent);
  }
  static TypeDomaine Semaines(Integer A, Integer B) {
    TypeDomaine D;
    D.InclureIntervalle(A, B);
    return D;
  }
};

TEST_F(AnnulationsCoursStockees, LeLayoutSuitLeProduitEtLaVersion) {
  // The sizes are those of the bytes in a file, so a field added to one of these types would shift
  // the reading of existing bases. In the records filled below, the 21-byte cancellations hold a
  // kind beside the cause's ident, while the 20-byte ones express both in one signed value.
  EXPECT_EQ(InfoType<TypeNetAnnulationCours>()->FTailleStockee, 21);
  EXPECT_EQ(InfoType<TypeNetAnnulationCoursKRTAvant1600>()->FTailleStockee, 20);
  EXPECT_EQ(InfoType<TypeNetAnnulationCoursKRTAvantDorvan>()->FTailleStockee, 21);
  EXPECT_EQ(InfoType<TypeNetAnnulationCoursVLTAvant11_0_0>()->FTailleStockee, 20);
  EXPECT_EQ(InfoType<TypeNetAnnulationCoursVLTAvantDorvan>()->FTailleStockee, 20);
  EXPECT_EQ(InfoType<TypeNetInfosDemandeRemplacement>()->FTailleStockee, 21);
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* Annulations;  // nullptr: no stored table
    // Whether the stored base has a separate file with the extension .ANC.
    bool FichierPropre;
    bool Demandes;
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {8, 0, 0, 9}, nullptr, false, false},
      {PQV_VELTRAC, {8, 0, 1, 0}, u"TNetAnnulationCoursVLTAvant11_0_0", true, false},
      {PQV_VELTRAC, {11}, u"TNetAnnulationCoursVLTAvantDorvan", false, false},
      {PQV_VELTRAC, {19, 9}, u"TNetAnnulationCoursVLTAvantDorvan", false, false},
      {PQV_VELTRAC, {20, 0, 0, 0}, u"TNetAnnulationCours", false, true},
      {PQV_KRT, {15}, u"TNetAnnulationCoursKRTAvant1600", false, false},
      {PQV_KRT, {16}, u"TNetAnnulationCoursKRTAvantDorvan", false, false},
      {PQV_KRT, {20}, u"TNetAnnulationCours", false, false},  // 20 is below 20.0.0.0
      {PQV_KRT, {20, 0, 0, 0}, u"TNetAnnulationCours", false, true},
      {PQV_DORVAN, {19, 9}, nullptr, false, false},
      {PQV_DORVAN, {20, 0, 0, 0}, u"TNetAnnulationCours", false, true},
      {PQV_ZQ, {8}, u"TNetAnnulationCours", false, false},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    // The stored tables depend on the product and version, so each row starts from a new stored
    // base.
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TNetXi* Annulations = Base.Net().TrouverNetXi(u"ANNULATIONCOURS");
    if (C.Annulations) {
      ASSERT_TRUE(Annulations);
      // The class name identifies the layout chosen, which the mere presence of a table would not.
      EXPECT_EQ(Annulations->ClasseObjet().NomClasse(), C.Annulations);
    } else {
      EXPECT_EQ(Annulations, nullptr);
    }
    EXPECT_EQ(Base.Net().FichierParExtension(u".ANC") != nullptr, C.FichierPropre);
    EXPECT_EQ(Base.Net().TrouverNetXi(u"DEMANDEREMPLACEMENT") != nullptr, C.Demandes);
  }
}

// The signed cause of the older layouts: this product's -3 is manual and labels the course once
// for the council; the timetabling product's other negative values are absences without article.
TEST_F(AnnulationsCoursStockees, LaCauseSigneeDesLayoutsAnciens) {
  struct TCas {
    // A positive value is an absence's ident; zero and the negative values stand for kinds of
    // cause.
    Integer Cause;
    TypeCauseAnnulationCours GenreVLT, GenreKRT;
    // Whether an absence article must be found, and not only the absence kind.
    bool Absence;
  };
  // -3 is the row where the products differ. 200 is the ident of an existing absence and gives its
  // article number, whereas -9 gives the absence kind with number 0.
  const TCas Cas[] = {
      {-3, cacManuelle, cacAbsence, false},     {-2, cacTemporaire, cacTemporaire, false},
      {-1, cacPourFairePlace, cacPourFairePlace, false}, {0, cacManuelle, cacManuelle, false},
      {static_cast<Integer>(cAbsence), cacAbsence, cacAbsence, true}, {-9, cacAbsence, cacAbsence, false},
  };
  // Published for the whole loop, since the label is requested during the reading itself.
  TPublicationServicesConversion<TServicesConversionEtiquettes> Services;
  Cardinal Ident = 0;
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Cause);
    for (const bool VLT : {true, false}) {
      TBaseDorEssai Base;
      // 10.5 is below 11 and 14 is below 16, which selects the two layouts whose records are
      // filled below; another version would read these bytes with a different layout.
      Base.Charger(VLT ? PQV_VELTRAC : PQV_KRT, VLT ? std::initializer_list<Byte>{10, 5} : std::initializer_list<Byte>{14});
      Remplir(Base);
      TBytes O;
      if (VLT) {
        TypeNetAnnulationCoursVLTAvant11_0_0 N{};
        N.Ident = ++Ident;
        N.IdentCours = cCours;
        N.IdentCauseAnnulation = C.Cause;
        // This layout stores the value returned by Semaines(), while the timetabling product's
        // record takes the whole domain; both must read back as the same weeks 3 and 4.
        N.DomaineAnnulation = Semaines(3, 4).Semaines();
        O = OctetsNet(N, AvecCanaris(Base));
      } else {
        TypeNetAnnulationCoursKRTAvant1600 N{};
        N.Ident = ++Ident;
        N.IdentCours = cCours;
        N.IdentCauseAnnulation = C.Cause;
        N.DomaineAnnulation = Semaines(3, 4);
        O = OctetsNet(N, AvecCanaris(Base));
      }
      // The recorder outlives each reading: without this, the label of the -3 case would still be
      // counted in the next ones.
      Services->FEtiquetages.clear();
      TRef<IErreur> Erreur;
      const auto Lu = LireArticleStocke<TXiAnnulationCours>(Base, u"ANNULATIONCOURS", O, Erreur);
      EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
      ASSERT_TRUE(Lu);
      EXPECT_EQ(Lu->GenreCauseAnnulation, VLT ? C.GenreVLT : C.GenreKRT) << VLT;
      // The number is looked up in the base just read; in the other cases it must be 0, even when
      // the kind is an absence.
      EXPECT_EQ(Lu->NumeroCauseAnnulation, C.Absence ? Numero<TXiAbsenceRessource>(Base, cAbsence) : 0u);
      EXPECT_EQ(Lu->NumeroCours, Numero<TXiCours>(Base, cCours));
      EXPECT_EQ(Lu->DomaineAnnulation, Semaines(3, 4));
      // One label for this product's -3 and none for the other combinations, including the same -3
      // from the timetabling product.
      const bool Etiquete = VLT && C.Cause == -3;
      ASSERT_EQ(Services->FEtiquetages.size(), Etiquete ? 1u : 0u);
      if (Etiquete) {
        EXPECT_EQ(Services->FEtiquetages[0].first, Numero<TXiCours>(Base, cCours));
        EXPECT_EQ(Services->FEtiquetages[0].second, Semaines(3, 4));
      }
    }
  }
}

// The timetabling product's typed cause from 16, and a deletion's record converting nothing.
TEST_F(AnnulationsCoursStockees, LaCauseTypeeEtLeModeSuppression) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {16});
  Remplir(Base);
  // The cast holds because version 16 of this product gives this very class, as the layout test
  // checks; changing the version above would make it invalid.
  auto& Net = static_cast<TNetAnnulationCoursKRTAvantDorvan&>(*Base.Net().TrouverNetXi(u"ANNULATIONCOURS"));
  const std::pair<TypeGenreCauseAnnulation, TypeCauseAnnulationCours> cGenres[] = {
      {gcaTemporaire, cacTemporaire}, {gcaPourFairePlace, cacPourFairePlace}, {gcaManuelle, cacManuelle}, {gcaAbsence, cacAbsence}};
  for (const auto& [Ancien, Nouveau] : cGenres) {
    TypeNetAnnulationCoursKRTAvantDorvan N{};
    N.Ident = 1;
    N.IdentCours = cCours;
    N.GenreCauseAnnulation = Ancien;
    // Only an absence refers to an article; the other kinds carry their meaning in the kind alone.
    N.IdentCauseAnnulation = Ancien == gcaAbsence ? cAbsence : 0;
    TypeAnnulationCours X{};
    TRef<IErreur> Erreur;
    Net.ConvertirNetEnXi(N, X, Erreur, 0);
    EXPECT_FALSE(Erreur);
    EXPECT_EQ(X.GenreCauseAnnulation, Nouveau);
    EXPECT_EQ(X.NumeroCauseAnnulation, Ancien == gcaAbsence ? Numero<TXiAbsenceRessource>(Base, cAbsence) : 0u);
    TypeAnnulationCours Vide{};
    // The last argument is 2 here and 0 above. The same filled record must then leave the article
    // at zero, its own ident included.
    Net.ConvertirNetEnXi(N, Vide, Erreur, 2);
    EXPECT_EQ(Vide.Ident, 0u);
    EXPECT_EQ(Vide.NumeroCours, 0u);
  }
}

// The current layouts through a real base file: an absence's cancellation keeps its absence, a
// substitute's is written with cause 0 whatever the record held; a replacement request keeps its
// cancellation, teacher and week.
TEST_F(AnnulationsCoursStockees, LesAnnulationsSeRelisentDUneBaseFichier) {
  // Cancellations and requests refer to these three tables, so their names are registered before
  // either base is made.
  RecenserIdentsEssai<TXiCours>(u"COURS");
  RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  RecenserIdentsEssai<TXiAbsenceRessource>(u"ABSENCERESSOURCE");
  const String Nom = FDossier.Fichier("annulations.vlt");
  Cardinal IdentAbsence = 0, IdentSubstitut = 0;
  {
    // This base lives only within the block, so it is destroyed before the file is opened again
    // below.
    TBaseDorEssai Base;
    Base.Creer(Nom);
    Remplir(Base);
    auto& Annulations = *Base.Xi().Table<TXiAnnulationCours>();
    TypeAnnulationCours A{};
    A.Ident = 1;
    A.NumeroCours = Numero<TXiCours>(Base, cCours);
    A.GenreCauseAnnulation = cacAbsence;
    A.NumeroCauseAnnulation = Numero<TXiAbsenceRessource>(Base, cAbsence);
    A.DomaineAnnulation = Semaines(7, 9);
    const Cardinal NA = Annulations.CreerArticleSansControle(A);
    // Read back from the article rather than assumed, as the reopened base is searched with this
    // ident.
    IdentAbsence = Annulations.Lire(NA).Ident;
    TypeAnnulationCours S = A;
    S.Ident = 2;
    S.GenreCauseAnnulation = cacSubstitut;
    // 5 is deliberately not 0: it must disappear on writing, because a substitute's cancellation
    // has no absence to refer to.
    S.NumeroCauseAnnulation = 5;
    IdentSubstitut = Annulations.Lire(Annulations.CreerArticleSansControle(S)).Ident;
    auto& Net = static_cast<TNetAnnulationCours&>(*Base.Net().TrouverNetXi(u"ANNULATIONCOURS"));
    TypeNetAnnulationCours N{};
    TRef<IErreur> Erreur;
    // Converting directly shows that the zero is already in the stored record; the check after
    // reopening alone could not tell writing from reading.
    Net.ConvertirXiEnNet(Annulations.Lire(Annulations.NumeroDeIdent(IdentSubstitut)), N, Erreur, 0, 0);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    EXPECT_EQ(N.IdentCauseAnnulation, 0u);
    EXPECT_EQ(N.GenreCauseAnnulation, cacSubstitut);
    TypeInfosDemandeRemplacement D{};
    // The request points to the absence's cancellation by article number, and its week 8 lies
    // within the cancelled weeks 7 to 9.
    D.NumeroAnnulation = NA;
    D.SemaineRemplacement = 8;
    D.NumeroProfesseur = Numero<TXiProfesseur>(Base, cProfesseur);
    D.EstProfesseurExclu = true;
    ASSERT_NE(Base.Xi().Table<TXiInfosDemandeRemplacement>()->Creer(D), 0u);
    Base.Enregistrer();
  }
  TBaseDorEssai Relue;
  Relue.Ouvrir(Nom);
  const auto& Lues = *Relue.Xi().Table<TXiAnnulationCours>();
  ASSERT_EQ(Lues.NombreArticles(), 2u);
  // Articles are found by ident, as nothing here relies on the numbers being the same after
  // reopening.
  const TypeAnnulationCours A = Lues.Lire(Lues.NumeroDeIdent(IdentAbsence));
  EXPECT_EQ(A.NumeroCours, Numero<TXiCours>(Relue, cCours));
  EXPECT_EQ(A.GenreCauseAnnulation, cacAbsence);
  EXPECT_EQ(A.NumeroCauseAnnulation, Numero<TXiAbsenceRessource>(Relue, cAbsence));
  EXPECT_EQ(A.DomaineAnnulation, Semaines(7, 9));
  const TypeAnnulationCours S = Lues.Lire(Lues.NumeroDeIdent(IdentSubstitut));
  EXPECT_EQ(S.GenreCauseAnnulation, cacSubstitut);
  EXPECT_EQ(S.NumeroCauseAnnulation, 0u);
  const auto& Demandes = *Relue.Xi().Table<TXiInfosDemandeRemplacement>();
  ASSERT_EQ(Demandes.NombreArticles(), 1u);
  TypeParcoursXi P;
  Demandes.InitialiserParcours(P);
  // The request is reached by walking the table, whose single article was asserted just before;
  // P.FNumero is used only once Suivant has succeeded.
  ASSERT_TRUE(Demandes.Suivant(P));
  const TypeInfosDemandeRemplacement D = Demandes.Lire(P.FNumero);
  EXPECT_EQ(D.NumeroAnnulation, Lues.NumeroDeIdent(IdentAbsence));
  EXPECT_EQ(D.SemaineRemplacement, 8u);
  EXPECT_EQ(D.NumeroProfesseur, Numero<TXiProfesseur>(Relue, cProfesseur));
  EXPECT_TRUE(D.EstProfesseurExclu);
  // Never set before writing, so it must come back as 0, meaning no letter.
  EXPECT_EQ(D.NumeroLettreEnvoyee, 0u);
}

}  // namespace annulations_stockees
}  // namespace test
}  // namespace qv
