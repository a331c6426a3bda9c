// The course labels and the labels courses carry week by week: one built-in label per origin,
// protected labels, the tolerant search by reason, the motive's origin, one label per course and
// week and the label a course carries over a set of weeks.
#include "AideRelationsCours.h"

#include "school/tables/timetable/Requetes_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"

namespace qv {
namespace {

class EtiquettesCours : public TAideRelationsCours {
 protected:
  Cardinal Etiquette(const char16_t* ARaison,
                     TypeOrigineCreationEtiquetteCours AOrigine = OCEC_Utilisateur) {
    TypeEtiquetteCours E{};
    FEtiquettes.InitialiserContenu(E);
    E.OrigineCreation = AOrigine;
    E.Raison = ARaison;
    E.Code = String(ARaison).substr(0, 3);
    E.Libelles[Professeur] = String(u"Prof : ") + ARaison;
    E.Libelles[Salle] = String(u"Salle : ") + ARaison;
    return FEtiquettes.Creer(E);
  }
  Cardinal Poser(Cardinal ACours, Cardinal AEtiquette, Cardinal ASemaine) {
    TypeRelationCoursEtiquette R{};
    R.NumeroCours = ACours;
    R.NumeroEtiquetteCours = AEtiquette;
    R.Semaine = ASemaine;
    return FRelations.Creer(R);
  }

  TXiEtiquetteCours& FEtiquettes = *FBase->Table<TXiEtiquetteCours>();
  TXiRelationCoursEtiquette& FRelations = *FBase->Table<TXiRelationCoursEtiquette>();
};

TEST_F(EtiquettesCours, UneEtiquettePredefinieParOrigineEtProtegee) {
  Cardinal LParOrigine[18] = {};
  for (Integer O = OCEC_Pre_AbsProfMotifAdmn; O <= OCEC_Pre_ChangementSalle; ++O) {
    const auto LOrigine = static_cast<TypeOrigineCreationEtiquetteCours>(O);
    LParOrigine[O] = Etiquette((u"Origine " + String(1, char16_t(u'A' + O))).c_str(), LOrigine);
    FEtiquettes.ProtegerContreSuppression(LParOrigine[O]);
  }
  for (Integer O = OCEC_Pre_AbsProfMotifAdmn; O <= OCEC_Pre_ChangementSalle; ++O) {
    const auto LOrigine = static_cast<TypeOrigineCreationEtiquetteCours>(O);
    EXPECT_EQ(FEtiquettes.ChercherEtiquettePredefinie(LOrigine), LParOrigine[O]);
    EXPECT_EQ(FEtiquettes.NumeroEtiquettePredefinie(LOrigine), LParOrigine[O]);
  }
  // A second built-in label of an origin is refused; users' labels are as many as wanted.
  EXPECT_ANY_THROW(Etiquette(u"Encore annulé", OCEC_Pre_Annule));
  const Cardinal U1 = Etiquette(u"Sortie"), U2 = Etiquette(u"Visite");
  EXPECT_NE(U1, U2);
  EXPECT_EQ(FEtiquettes.ChercherEtiquettePredefinie(OCEC_Utilisateur), 0u);
  EXPECT_EQ(FEtiquettes.NumeroEtiquettePredefinie(OCEC_Utilisateur), 0u);
  // The reason stays unique.
  EXPECT_ANY_THROW(Etiquette(u"Sortie"));

  // A protected label is not deleted (the services ask before deleting); its texts may change.
  const Cardinal LAnnule = LParOrigine[OCEC_Pre_Annule];
  EXPECT_FALSE(FEtiquettes.EstSupprimable(LAnnule));
  TypeEtiquetteCours E = FEtiquettes.Lire(LAnnule);
  E.Raison = u"Cours annulé";
  E.Libelles[Classe] = u"Annulé pour la classe";
  FEtiquettes.Modifier(LAnnule, E);
  EXPECT_EQ(FEtiquettes.RaisonPredefinie(OCEC_Pre_Annule), u"Cours annulé");
  EXPECT_EQ(FEtiquettes.LibellePredefiniDeGenre(OCEC_Pre_Annule, Classe), u"Annulé pour la classe");
  EXPECT_EQ(FEtiquettes.RaisonPredefinie(OCEC_Utilisateur), u"");
  EXPECT_EQ(FEtiquettes.LibelleDeGenre(U1, Salle), u"Salle : Sortie");
  EXPECT_EQ(FEtiquettes.RaisonDe(U2 + 100), u"");
  EXPECT_TRUE(FEtiquettes.EstSupprimable(U1));
  FEtiquettes.Supprimer(U1);

  // A protection rolled back is gone; a deleted label leaves the protected set.
  TypeTransactionXi LTransaction = FEtiquettes.DebuterTransaction();
  FEtiquettes.ProtegerContreSuppression(U2);
  EXPECT_FALSE(FEtiquettes.EstSupprimable(U2));
  LTransaction.Annuler();
  EXPECT_TRUE(FEtiquettes.EstSupprimable(U2));
}

TEST_F(EtiquettesCours, RechercheTolerantePremiereEtiquetteALaPlaceDuTexteAscii) {
  const Cardinal LAnnule = Etiquette(u"Annulé");
  const Cardinal LReporte = Etiquette(u"Reporté");
  const Cardinal LSalle = Etiquette(u"Salle");
  const Cardinal LSalleChangee = Etiquette(u"Salle changée");
  // Only the first label at or after the asked text's ASCII form is tested: leading blanks place
  // the search before every label, so that only the first label of the index can be found.
  struct {
    const char16_t* Demande;
    Cardinal Attendu;
  } const LCas[] = {
      {u"annule", LAnnule},        {u"  ANNULÉ ", LAnnule},  {u"REPORTÉ", LReporte},
      {u"  reporte", 0},           {u"salle", LSalle},       {u"salle changee", LSalleChangee},
      {u"Salle  changee", 0},      {u"Inconnue", 0},         {u"", 0},
  };
  for (const auto& C : LCas) {
    EXPECT_EQ(FEtiquettes.ChercherParRaisonApprochee(C.Demande, true), C.Attendu)
        << String(C.Demande).size();
  }
  // Without tolerance, the exact reason only.
  EXPECT_EQ(FEtiquettes.ChercherParRaisonApprochee(u"Reporte", false), 0u);
  EXPECT_EQ(FEtiquettes.ChercherParRaisonApprochee(u"Reporté", false), LReporte);
  EXPECT_EQ(FEtiquettes.ChercherParRaison(u"Salle"), LSalle);
}

TEST_F(EtiquettesCours, OrigineDUnMotif) {
  struct {
    Integer Genre;
    TypeOrigineCreationEtiquetteCours Origine;
  } const LCas[] = {{0, OCEC_Pre_ATraiter},          {1, OCEC_Pre_AbsProfMotifAdmn},
                    {2, OCEC_Pre_AbsProfMotifPerso}, {3, OCEC_Pre_AbsProfMotifAcc},
                    {4, OCEC_Pre_AbsenceClasse},     {5, OCEC_Pre_ATraiter},
                    {130, OCEC_Pre_AbsProfMotifPerso}, {128, OCEC_Pre_ATraiter}};
  for (const auto& C : LCas) EXPECT_EQ(TXiEtiquetteCours::OrigineDeMotif(C.Genre), C.Origine) << C.Genre;
}

TEST_F(EtiquettesCours, UneEtiquetteParCoursEtSemaine) {
  const Cardinal A = Etiquette(u"Sortie"), B = Etiquette(u"Visite");
  const Cardinal C1 = Cours(0, 2), C2 = Cours(4, 2);
  const Cardinal R9 = Poser(C1, A, 9), R3 = Poser(C1, B, 3), R5 = Poser(C1, A, 5);
  Poser(C2, A, 3);
  EXPECT_ANY_THROW(Poser(C1, A, 3));
  EXPECT_ANY_THROW(Poser(C1, 0, 4));
  EXPECT_ANY_THROW(Poser(0, A, 4));
  EXPECT_ANY_THROW(Poser(C1, B + 10, 4));
  EXPECT_EQ(FRelations.NombreArticles(), 4u);

  EXPECT_EQ(FRelations.RelationsDeCours(C1), (TCardinalDynArray{R3, R5, R9}));
  EXPECT_EQ(FRelations.RelationsDEtiquette(A).size(), 3u);
  EXPECT_EQ(FRelations.RelationsDEtiquette(A)[0], R5);
  EXPECT_EQ(FRelations.ChercherParCoursEtSemaine(C1, 5), R5);
  EXPECT_EQ(FRelations.EtiquetteDeCoursEnSemaine(C1, 3), B);
  EXPECT_EQ(FRelations.EtiquetteDeCoursEnSemaine(C1, 4), 0u);
  EXPECT_EQ(FRelations.EtiquetteDeRelation(0), 0u);
  EXPECT_EQ(FRelations.EtiquetteDeRelation(R9 + 100), 0u);
  // A label stays while a course carries it.
  EXPECT_ANY_THROW(FEtiquettes.Supprimer(B));
}

TEST_F(EtiquettesCours, EtiquetteUniqueSurDesSemaines) {
  const Cardinal A = Etiquette(u"Sortie"), B = Etiquette(u"Visite");
  const Cardinal CA = Cours(0, 2), CTrou = Cours(2, 2), CDeux = Cours(4, 2);
  Poser(CA, A, 3);
  Poser(CA, A, 4);
  Poser(CTrou, A, 3);
  Poser(CDeux, A, 3);
  Poser(CDeux, B, 4);
  struct {
    Cardinal Cours;
    TypeDomaine Semaines;
    bool Unique;
    Cardinal Etiquette;
  } const LCas[] = {
      {CA, TypeDomaine(), false, 0},     {CA, Semaines(3, 4), true, A},     {CA, Semaines(4, 4), true, A},
      {CA, Semaines(3, 5), false, 0},    {CTrou, Semaines(3, 4), false, 0}, {CTrou, Semaines(3, 3), true, A},
      {CDeux, Semaines(3, 4), false, 0}, {CDeux, Semaines(4, 4), true, B},
  };
  for (const auto& C : LCas) {
    Cardinal LEtiquette = 99;
    EXPECT_EQ(FRelations.EtiquetteUniqueSurDomaine(C.Cours, C.Semaines, LEtiquette), C.Unique);
    EXPECT_EQ(LEtiquette, C.Etiquette);
  }
}

TEST_F(EtiquettesCours, LaBaseDonneSesObjetsAuxRequetes) {
  auto* R = FBase->Requetes<TRequetesEtiquetteCours>();
  ASSERT_NE(R, nullptr);
  EXPECT_EQ(R->Etiquettes(), &FEtiquettes);
  EXPECT_EQ(R->Cours(), &FCours);
  EXPECT_NE(R->Substituts(), nullptr);
}

}  // namespace
}  // namespace qv
