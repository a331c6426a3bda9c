// The course tags, their links, the course titles, the substitution links and the resources'
// timetable changes, over a school base with the course services: a normal course is tagged only
// on the weeks it does not run as usual; a week's tag changed to the one the course shows anyway
// leaves it untagged; tags follow the weeks of a substitution; the status refusals; one reading
// of the clock per marking; a second change record refused; a title leaving its courses.
#include "school/services/timetable/ServiceEtiquetteCours.h"
#include "school/services/lists/ServiceLibelleCours.h"
#include "school/services/timetable/ServiceModificationRessource.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.h"
#include "school/services/timetable/ServiceRelationCoursSubstitut.h"

#include <algorithm>

#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "tests/support/core/objets/AideDomaines.h"
#include "tests/support/school/services/timetable/NotificationChgtEssai.h"
#include "school/tables/lists/TableDor_LibelleCours.h"
#include "school/tables/timetable/RequetesVisu_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "services/ExceptionsServices.h"
#include "tests/support/school/services/teaching/AideServicesCours.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace test {
namespace {

using essai::MessageDe;


class EtiquettesEtSubstituts : public ServicesCoursTest {
 protected:
  void CreerServices() override {
    ServicesCoursTest::CreerServices();
    Creer<TServiceEtiquetteCours>(Liste(), FBase.get());
    Creer<TServiceRelationCoursEtiquette>(Liste(), FBase.get());
    Creer<TServiceRelationCoursSubstitut>(Liste(), FBase.get());
    Creer<TServiceLibelleCours>(Liste(), FBase.get());
    Creer<TServiceModificationRessource>(Liste(), FBase.get());
    // The built-in tags, one per origin, each protected.
    for (Integer O = OCEC_Pre_AbsProfMotifAdmn; O <= OCEC_Pre_ChangementSalle; ++O) {
      TypeEtiquetteCours E;
      Etiquettes().InitialiserContenu(E);
      E.OrigineCreation = static_cast<TypeOrigineCreationEtiquetteCours>(O);
      E.Raison = u"Prédéfinie " + IntToStr(O);
      const Cardinal N = Etiquettes().Creer(E);
      Etiquettes().ProtegerContreSuppression(N);
    }
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID); }

  TXiEtiquetteCours& Etiquettes() { return *FBase->Table<TXiEtiquetteCours>(); }
  TXiRelationCoursEtiquette& Relations() { return *FBase->Table<TXiRelationCoursEtiquette>(); }
  TXiRelationCoursSubstitut& Substitutions() { return *FBase->Table<TXiRelationCoursSubstitut>(); }
  TXiModificationRessource& Modifications() { return *FBase->Table<TXiModificationRessource>(); }
  TRef<IServiceEtiquetteCours> ServiceEtiquettes() { return GetServiceEtiquetteCours(Liste()); }
  TRef<IServiceRelationCoursEtiquette> ServiceRelations() { return GetServiceRelationCoursEtiquette(Liste()); }
  TRef<IServiceRelationCoursSubstitut> ServiceSubstitutions() { return GetServiceRelationCoursSubstitut(Liste()); }
  TRef<IServiceModificationRessource> ServiceModifications() { return GetServiceModificationRessource(Liste()); }

  // A course placed on every week, of that status.
  Cardinal CoursDeStatut(TypeStatutCours AStatut) {
    const Cardinal N = Simple(DomaineAnneeComplete, Pose);
    TypeCours C = Lire(N);
    C.StatutCours = AStatut;
    Cours().Modifier(N, C);
    return N;
  }
  Cardinal Etiquette(const String& ARaison) {
    Cardinal N = 0;
    ServiceEtiquettes()->Creer(ARaison, N);
    return N;
  }
  // The tag link of the course on that week through the service; its number (0: none made).
  Cardinal Etiqueter(Cardinal ACours, Cardinal AEtiquette, Cardinal ASemaine) {
    Cardinal N = 0;
    ServiceRelations()->Creer(ACours, AEtiquette, ASemaine, N);
    return N;
  }
  Cardinal Substituer(Cardinal ANormal, Cardinal ASubstitut, TypeDomaine ADomaine) {
    Cardinal N = 0;
    ServiceSubstitutions()->Creer(ANormal, ASubstitut, ADomaine, N);
    return N;
  }
  // The tag of the course on each week of 1..AJusqua (0: none).
  std::vector<Cardinal> EtiquettesDe(Cardinal ACours, Cardinal AJusqua = 8) {
    std::vector<Cardinal> R;
    for (Cardinal S = 1; S <= AJusqua; ++S) R.push_back(Relations().EtiquetteDeCoursEnSemaine(ACours, S));
    return R;
  }
  TRef<TNotificationChgtEssai> PublierNotification() {
    const TRef<TNotificationChgtEssai> N = Creer<TNotificationChgtEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, TRef<IInterface>(N));
    return N;
  }
};

// A normal course is tagged only on a week it does not run as usual; any other course on any
// week. The creations notify the published extension.
TEST_F(EtiquettesEtSubstituts, UnCoursNormalNEstEtiqueteQueSurSesSemainesIndisponibles) {
  const TRef<TNotificationChgtEssai> Notification = PublierNotification();
  const Cardinal Normal = CoursDeStatut(EnseignementNormal);
  const Cardinal Remplacement = CoursDeStatut(EnseignementRemplacement);
  const Cardinal Sortie = Etiquette(u"Sortie");
  EXPECT_EQ(Etiqueter(Normal, Sortie, 5), 0u);
  EXPECT_EQ(Relations().NombreArticles(), 0u);
  EXPECT_EQ(Notification->FNombre, 0);
  EXPECT_NE(Etiqueter(Remplacement, Sortie, 5), 0u);
  // Replaced on week 6: tagged there.
  Substituer(Normal, Remplacement, Semaines({6}));
  EXPECT_NE(Etiqueter(Normal, Sortie, 6), 0u);
  EXPECT_EQ(Notification->FNombre, 2);
  // A week outside the year and a missing course write nothing.
  EXPECT_THROW(Etiqueter(Remplacement, Sortie, 53), EArgumentInvalide);
  EXPECT_THROW(Etiqueter(Remplacement + 100, Sortie, 5), Exception);
  EXPECT_EQ(Relations().NombreArticles(), 2u);
}

// The week's tag is changed; the tag whose reason the course shows anyway on that week leaves
// the week untagged (its old tag deleted). Unequal arrays are refused; the pairs outside the
// weeks given are skipped.
TEST_F(EtiquettesEtSubstituts, ChangerEtiquetteDuCoursEtSesFormes) {
  const Cardinal C = CoursDeStatut(EnseignementRemplacement);
  const Cardinal Sortie = Etiquette(u"Sortie"), Visite = Etiquette(u"Visite");
  const String Montree =
      FBase->Requetes<TRequetesVisuEtiquetteCours>()->RaisonEtiquetteDeCours(C, Semaines({4}), false);
  ASSERT_FALSE(Montree.empty());
  const Cardinal Evidente = Etiquettes().ChercherParRaison(Montree);
  ASSERT_NE(Evidente, 0u);
  ServiceRelations()->ChangerEtiquetteDuCours(C, Sortie, 4);
  EXPECT_EQ(Relations().EtiquetteDeCoursEnSemaine(C, 4), Sortie);
  ServiceRelations()->ChangerEtiquetteDuCours(C, Visite, 4);
  EXPECT_EQ(Relations().EtiquetteDeCoursEnSemaine(C, 4), Visite);
  ServiceRelations()->ChangerEtiquetteDuCours(C, Evidente, 4);
  EXPECT_EQ(Relations().EtiquetteDeCoursEnSemaine(C, 4), 0u);
  EXPECT_EQ(Relations().NombreArticles(), 0u);

  EXPECT_THROW(ServiceRelations()->AffecterEtiquettesSemainesSurCours(C, DomaineAnneeComplete, {1, 2}, {Sortie}),
               EResultat);
  ServiceRelations()->AffecterEtiquettesSemainesSurCours(C, Semaines({1, 3}), {1, 2, 3, 60}, {Sortie, Sortie, Visite, Sortie});
  EXPECT_EQ(EtiquettesDe(C, 4), (std::vector<Cardinal>{Sortie, 0, Visite, 0}));
  // A missing tag in the array form rolls every course back.
  const Cardinal D = CoursDeStatut(EnseignementPermanence);
  EXPECT_THROW(ServiceRelations()->ChangerEtiquetteDesCours({D, C + 100}, Sortie, 7), Exception);
  EXPECT_EQ(Relations().EtiquetteDeCoursEnSemaine(D, 7), 0u);
}

// A tag carried on every old week spreads to the added weeks that have none; two tags, a week
// without one or no old week spread nothing.
TEST_F(EtiquettesEtSubstituts, LEtiquetteDeToutLAncienDomaineSEtendAuxSemainesAjoutees) {
  const Cardinal A = Etiquette(u"A"), B = Etiquette(u"B");
  struct TCas {
    const char* Nom;
    std::vector<std::pair<Cardinal, Cardinal>> Avant;  // (week, tag 0 = A / 1 = B)
    TypeDomaine Ancien, Nouveau;
    std::vector<Integer> Attendu;  // weeks 1..6: 0 none, 1 A, 2 B
  };
  const std::vector<TCas> Cas = {
      {"une seule étiquette", {{1, 0}, {2, 0}}, Semaines({1, 2}), Semaines({1, 2, 3, 5}), {1, 1, 1, 0, 1, 0}},
      {"deux étiquettes", {{1, 0}, {2, 1}}, Semaines({1, 2}), Semaines({1, 2, 3}), {1, 2, 0, 0, 0, 0}},
      {"semaine sans étiquette", {{1, 0}}, Semaines({1, 2}), Semaines({1, 2, 3}), {1, 0, 0, 0, 0, 0}},
      {"ancien domaine vide", {{1, 0}}, DomaineVide, Semaines({1, 3}), {1, 0, 0, 0, 0, 0}},
      {"semaine déjà étiquetée", {{1, 0}, {3, 1}}, Semaines({1}), Semaines({1, 3, 4}), {1, 0, 2, 1, 0, 0}},
  };
  for (const TCas& K : Cas) {
    SCOPED_TRACE(K.Nom);
    const Cardinal C = CoursDeStatut(EnseignementRemplacement);
    for (const auto& [S, E] : K.Avant) Etiqueter(C, E ? B : A, S);
    ServiceRelations()->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(C, K.Ancien, K.Nouveau);
    std::vector<Integer> Obtenu;
    for (const Cardinal E : EtiquettesDe(C, 6)) Obtenu.push_back(E == 0 ? 0 : E == A ? 1 : 2);
    EXPECT_EQ(Obtenu, K.Attendu);
  }
}

// A course's new weeks through the course service: its tag spreads to the weeks added and leaves
// the weeks lost; a course without tags beside it gets none.
TEST_F(EtiquettesEtSubstituts, LesEtiquettesSuiventLesSemainesDuCoursModifie) {
  const Cardinal A = Etiquette(u"A");
  const Cardinal Etiquete = CoursDeStatut(EnseignementRemplacement), SansEtiquette = CoursDeStatut(EnseignementRemplacement);
  const auto Deplacer = [&](Cardinal N, TypeDomaine ADomaine) {
    TypeCours C = Lire(N);
    C.DomaineCours = ADomaine;
    GetServiceCours_DirectBasNiveau(Liste())->DoModifierCours(N, C);
  };
  for (const Cardinal N : {Etiquete, SansEtiquette}) Deplacer(N, Semaines({1, 2, 3}));
  for (const Cardinal S : {1u, 2u, 3u}) Etiqueter(Etiquete, A, S);
  for (const Cardinal N : {Etiquete, SansEtiquette}) Deplacer(N, Semaines({2, 3, 4}));
  EXPECT_EQ(EtiquettesDe(Etiquete, 6), (std::vector<Cardinal>{0, A, A, A, 0, 0}));
  EXPECT_EQ(EtiquettesDe(SansEtiquette, 6), std::vector<Cardinal>(6, 0));
  EXPECT_EQ(Relations().NombreArticles(), 3);
}

// The tags go from the weeks of the set on which a normal course runs again and stay where it is
// still replaced; a replacement course keeps them all. The council tag goes only on the weeks
// without a tag.
TEST_F(EtiquettesEtSubstituts, SupprimerSiCoursNonAnnuleEtEtiquetteDeConseil) {
  const Cardinal Normal = CoursDeStatut(EnseignementNormal), Substitut = CoursDeStatut(EnseignementAnnule);
  const Cardinal Sortie = Etiquette(u"Sortie");
  const Cardinal Lien = Substituer(Normal, Substitut, Semaines({3, 4}));
  Etiqueter(Normal, Sortie, 3);
  Etiqueter(Normal, Sortie, 4);
  Etiqueter(Substitut, Sortie, 4);
  TypeRelationCoursSubstitut R = Substitutions().Lire(Lien);
  R.Domaine = Semaines({3});
  Substitutions().Modifier(Lien, R);
  ServiceRelations()->SupprimerSiCoursNonAnnule(Normal, Semaines({3, 4}).Semaines());
  ServiceRelations()->SupprimerSiCoursNonAnnule(Substitut, Semaines({3, 4}).Semaines());
  EXPECT_EQ(EtiquettesDe(Normal, 4), (std::vector<Cardinal>{0, 0, Sortie, 0}));
  EXPECT_EQ(EtiquettesDe(Substitut, 4), (std::vector<Cardinal>{0, 0, 0, Sortie}));

  const Cardinal Conseil = Etiquettes().ChercherEtiquettePredefinie(OCEC_Pre_AnnuleParConseil);
  ServiceRelations()->EtiqueterCoursPourConseilSiPasDeja(Substitut, Semaines({3, 4, 5}));
  EXPECT_EQ(EtiquettesDe(Substitut, 5), (std::vector<Cardinal>{0, 0, Conseil, Sortie, Conseil}));
}

// The change on a model keeps the stored origin (a built-in tag stays found by it) and notifies
// only when a course carries the tag; a protected tag is never deleted; a tag's deletion takes
// its links.
TEST_F(EtiquettesEtSubstituts, EtiquettesModifieesEtSupprimees) {
  const TRef<TNotificationChgtEssai> Notification = PublierNotification();
  const Cardinal Maintenu = Etiquettes().ChercherEtiquettePredefinie(OCEC_Pre_Maintenu);
  TypeEtiquetteCours E = Etiquettes().Lire(Maintenu);
  E.OrigineCreation = OCEC_Utilisateur;
  E.Raison = u"Maintenu";
  E.Ident = 0;
  ServiceEtiquettes()->ModifierSurModele(Maintenu, E);
  EXPECT_EQ(Etiquettes().Lire(Maintenu).Raison, u"Maintenu");
  EXPECT_EQ(Etiquettes().ChercherEtiquettePredefinie(OCEC_Pre_Maintenu), Maintenu);
  EXPECT_EQ(E.Ident, Etiquettes().Lire(Maintenu).Ident);
  ServiceEtiquettes()->ModifierLibelle(Maintenu, Salle, u"Salle maintenue");
  EXPECT_EQ(Etiquettes().LibelleDeGenre(Maintenu, Salle), u"Salle maintenue");
  EXPECT_THROW(ServiceEtiquettes()->ModifierLibelle(Maintenu, static_cast<TypeGenreRessource>(9), u"x"),
               EArgumentInvalide);
  EXPECT_EQ(Notification->FNombre, 0);
  EXPECT_THROW(ServiceEtiquettes()->Supprimer(Maintenu), EResultat);

  const Cardinal Sortie = Etiquette(u"Sortie");
  const Cardinal C = CoursDeStatut(EnseignementRemplacement), D = CoursDeStatut(EnseignementPermanence);
  Etiqueter(C, Sortie, 1);
  Etiqueter(C, Sortie, 2);
  Etiqueter(D, Sortie, 1);
  ServiceEtiquettes()->ModifierCode(Sortie, u"SO");
  EXPECT_EQ(Notification->FNombre, 4);
  ServiceEtiquettes()->Supprimer(Sortie);
  EXPECT_FALSE(Etiquettes().ArticleExiste(Sortie));
  EXPECT_EQ(Relations().NombreArticles(), 0u);
}

// The tag links' service refusing one link's deletion once it has deleted it.
class TRelationsEtiquetteRefusant : public TServiceRelationCoursEtiquette {
 public:
  TRelationsEtiquetteRefusant(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
      : TServiceRelationCoursEtiquette(AListe, ABase) {
    Recenser<IServiceRelationCoursEtiquette>(MasqueServicesBaseScolaire());
  }
  void Supprimer(Cardinal ANumero) override {
    TServiceRelationCoursEtiquette::Supprimer(ANumero);
    if (ANumero == FRefusee) throw Exception(u"lien refusé");
  }
  Cardinal FRefusee = 0;
};

// A tag whose deletion one of its links refuses keeps every link, the deleted ones restored.
TEST_F(EtiquettesEtSubstituts, UneEtiquetteSupprimeeAvecTousSesLiensOuAucun) {
  const Cardinal Sortie = Etiquette(u"Sortie");
  const Cardinal C = CoursDeStatut(EnseignementRemplacement);
  const Cardinal L1 = Etiqueter(C, Sortie, 1), L2 = Etiqueter(C, Sortie, 2);
  ASSERT_NE(L1, 0u);
  ASSERT_NE(L2, 0u);
  const TRef<TRelationsEtiquetteRefusant> Refusant = Creer<TRelationsEtiquetteRefusant>(Liste(), FBase.get());
  Refusant->FRefusee = std::max(L1, L2);
  EXPECT_ANY_THROW(ServiceEtiquettes()->Supprimer(Sortie));
  EXPECT_TRUE(Etiquettes().ArticleExiste(Sortie));
  EXPECT_TRUE(Relations().ArticleExiste(L1));
  EXPECT_TRUE(Relations().ArticleExiste(L2));
}

// The links' array deletion, with the change extension published and without: under each option,
// one link refused after its deletion (first, in the middle, last), then a number that names no
// link. A stop at the error keeps every link; otherwise only the refused one stays, reported with
// the missing number, the others counted. Each deletion that ran is told to the extension once.
TEST_F(EtiquettesEtSubstituts, UnTableauDeLiensSupprimeGardeSeulementLeLienRefuse) {
  const Cardinal Sortie = Etiquette(u"Sortie");
  const TRef<TRelationsEtiquetteRefusant> Refusant = Creer<TRelationsEtiquetteRefusant>(Liste(), FBase.get());
  for (const bool Publiee : {false, true})
    for (const TypeOptionOperationTableau Option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces})
      for (size_t Refus = 0; Refus < 3; ++Refus)
        for (const bool AvecAbsent : {false, true}) {
          SCOPED_TRACE(testing::Message() << Publiee << " " << static_cast<int>(Option) << " " << Refus << " " << AvecAbsent);
          const Cardinal C = CoursDeStatut(EnseignementRemplacement);
          TCardinalDynArray Liens = {Etiqueter(C, Sortie, 1), Etiqueter(C, Sortie, 2), Etiqueter(C, Sortie, 3)};
          const TRef<TNotificationChgtEssai> Notification = Publiee ? PublierNotification() : nullptr;
          Refusant->FRefusee = Liens[Refus];
          const TCardinalDynArray Tableau = AvecAbsent ? TCardinalDynArray{Liens[0], 999, Liens[1], Liens[2]} : Liens;
          TRef<IResultat> R;
          bool Leve = false;
          try {
            R = ServiceRelations()->SupprimerTableau(Tableau, Option);
          } catch (EResultat&) {
            Leve = true;
          }
          const bool Arret = Option == OOT_AnnulerSiErreur;
          EXPECT_EQ(Leve, Arret);
          for (size_t I = 0; I < 3; ++I) EXPECT_EQ(Relations().ArticleExiste(Liens[I]), Arret || I == Refus) << I;
          if (Notification) {
            // Stopped at the first failure, the deletions before it and the one refused ran (the
            // missing number, second, fails before it tells anything).
            EXPECT_EQ(Notification->FNombre, Arret ? (AvecAbsent ? 1 : static_cast<int>(Refus) + 1) : 3);
            TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
          }
          if (Arret) continue;
          const TRef<IResultatOperationTableau> RT = Supports<IResultatOperationTableau>(R.get());
          ASSERT_TRUE(RT);
          EXPECT_EQ(RT->NbSucces(), 2);
          // In the array's order: the missing number second.
          const TCardinalDynArray Attendus = !AvecAbsent   ? TCardinalDynArray{Liens[Refus]}
                                             : Refus == 0 ? TCardinalDynArray{Liens[0], 999}
                                                          : TCardinalDynArray{999, Liens[Refus]};
          TCardinalDynArray EnErreur;
          RT->GetNumerosEnErreur(EnErreur);
          EXPECT_EQ(EnErreur, Attendus);
        }
}

// The status pairs and the empty week set refused with their messages, nothing written.
TEST_F(EtiquettesEtSubstituts, UneSubstitutionRefuseUnMauvaisStatutOuAucuneSemaine) {
  const String Message = u"Relation cours-substitut créée avec mauvais status cours";
  struct TCas {
    TypeStatutCours Normal, Substitut;
    TypeDomaine Domaine;
    String Attendu;  // empty: an empty message
  };
  const std::vector<TCas> Cas = {
      {ConseilDeClasse, EnseignementRemplacement, Semaines({1}), Message},
      {EnseignementNormal, EnseignementNormal, Semaines({1}), Message},
      {EnseignementNormal, ConseilDeClasse, Semaines({1}), Message},
      {EnseignementRemplacement, EnseignementAnnule, Semaines({1}), Message},
      {EnseignementNormal, EnseignementPermanence, DomaineVide, u""},
      {ConseilDeClasse, EnseignementNormal, TypeDomaine(uint64_t(1) << 60), u""},
  };
  for (const TCas& K : Cas) {
    const Cardinal N = CoursDeStatut(K.Normal), S = CoursDeStatut(K.Substitut);
    EXPECT_EQ(MessageDe<EArgumentInvalide>([&] { Substituer(N, S, K.Domaine); }), K.Attendu);
  }
  EXPECT_THROW(Substituer(CoursDeStatut(EnseignementNormal), 999, Semaines({1})), EExceptionArticleInexistant);
  EXPECT_EQ(Substitutions().NombreArticles(), 0u);
  for (const TypeStatutCours S : {EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence})
    EXPECT_NE(Substituer(CoursDeStatut(EnseignementNormal), CoursDeStatut(S), Semaines({2})), 0u);
}

// Weeks added to a substitution spread the normal course's tag of every old week; removing every
// week deletes the link and drops the tags of the weeks the course runs again. The array deletion
// counts the links deleted and records the missing one.
TEST_F(EtiquettesEtSubstituts, LesSemainesDUneSubstitutionEntrainentSesEtiquettes) {
  const Cardinal Normal = CoursDeStatut(EnseignementNormal), Substitut = CoursDeStatut(EnseignementRemplacement);
  const Cardinal Sortie = Etiquette(u"Sortie");
  const Cardinal Lien = Substituer(Normal, Substitut, Semaines({2, 3}));
  Etiqueter(Normal, Sortie, 2);
  Etiqueter(Normal, Sortie, 3);
  ServiceSubstitutions()->ModifierDomaine(Lien, DomaineVide, Semaines({4}));
  EXPECT_EQ(Substitutions().Lire(Lien).Domaine, Semaines({2, 3, 4}));
  EXPECT_EQ(EtiquettesDe(Normal, 5), (std::vector<Cardinal>{0, Sortie, Sortie, Sortie, 0}));
  ServiceSubstitutions()->ModifierDomaine(Lien, Semaines({3}), DomaineVide);
  EXPECT_EQ(EtiquettesDe(Normal, 5), (std::vector<Cardinal>{0, Sortie, 0, Sortie, 0}));
  ServiceSubstitutions()->ModifierDomaine(Lien, DomaineAnneeComplete, DomaineVide);
  EXPECT_FALSE(Substitutions().ArticleExiste(Lien));
  EXPECT_EQ(Relations().NombreArticles(), 0u);

  const Cardinal L1 = Substituer(Normal, Substitut, Semaines({7}));
  const Cardinal L2 = Substituer(Normal, CoursDeStatut(EnseignementPermanence), Semaines({8}));
  Etiqueter(Normal, Sortie, 8);
  const TRef<IResultatOperationTableau> R = Supports<IResultatOperationTableau>(
      ServiceSubstitutions()->SupprimerTableau({L1, 999, L2}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbSucces(), 2);
  EXPECT_EQ(R->NbErreurs(), 1);
  EXPECT_EQ(Substitutions().NombreArticles(), 0u);
  EXPECT_EQ(Relations().NombreArticles(), 0u);
}

// One reading of the clock per call, shared by every record it stamps, on the weeks given only.
TEST_F(EtiquettesEtSubstituts, UneLectureDeLHorlogeParMarquage) {
  TDateTime Temps = 45000;
  const THorloge Ancienne = DefinirHorloge([&] { return Temps += 1; });
  struct TRestaurer {
    THorloge H;
    ~TRestaurer() { DefinirHorloge(H); }
  } Restaurer{Ancienne};
  const auto Date = [&](TypeGenreRessourceEx G, Cardinal R, TypeGenreModificationRessource K, Integer S) {
    return Modifications()
        .Lire(Modifications().ChercherModification(G, R, K))
        .DatesModification[static_cast<TypeIntervalleDomaineHebdomadaire>(S)];
  };
  ServiceModifications()->MarquerModifieeALaDateRessourceDuGenre(ProfesseurEx, FProfs[0], {gmrKrt, gmrKrtActualise},
                                                                 Semaines({2}));
  EXPECT_EQ(Date(ProfesseurEx, FProfs[0], gmrKrt, 2), Date(ProfesseurEx, FProfs[0], gmrKrtActualise, 2));
  EXPECT_EQ(Date(ProfesseurEx, FProfs[0], gmrKrt, 1), 0);
  // A course's links on weeks 3-4 (teacher) and every week (class), marked on weeks 4-5.
  const Cardinal C = Simple(DomaineAnneeComplete, Pose);
  Lier(C, Professeur, FProfs[1], Semaines({3, 4}));
  Lier(C, Classe, FClasses[0]);
  ServiceModifications()->MarquerModifieeALaDateRessourcesDeCours(C, {gmrKrt}, Semaines({4, 5}));
  const TDateTime Marque = Date(ClasseEx, FClasses[0], gmrKrt, 4);
  EXPECT_NE(Marque, 0);
  EXPECT_EQ(Date(ProfesseurEx, FProfs[1], gmrKrt, 4), Marque);
  EXPECT_EQ(Date(ClasseEx, FClasses[0], gmrKrt, 5), Marque);
  for (const Integer S : {3, 5}) EXPECT_EQ(Date(ProfesseurEx, FProfs[1], gmrKrt, S), 0);
  // The existing record is stamped again, not doubled.
  ServiceModifications()->MarquerModifieeALaDateRessourceDuGenre(ProfesseurEx, FProfs[0], {gmrKrt}, Semaines({3}));
  EXPECT_GT(Date(ProfesseurEx, FProfs[0], gmrKrt, 3), Date(ProfesseurEx, FProfs[0], gmrKrt, 2));
  EXPECT_EQ(Modifications().NombreArticles(), 4u);
}

// Both creations refuse a second record for one resource and kind; an empty week set stores
// zeros; the array forms report only their failures and count no success.
TEST_F(EtiquettesEtSubstituts, LesModificationsRefusentUnDoublonEtNeComptentQueLesEchecs) {
  Cardinal N = 0;
  ServiceModifications()->Creer(ClasseEx, FClasses[0], gmrKrt, DomaineVide, N);
  ASSERT_NE(N, 0u);
  for (Integer S = 1; S <= 52; ++S)
    EXPECT_EQ(Modifications().Lire(N).DatesModification[static_cast<TypeIntervalleDomaineHebdomadaire>(S)], 0);
  Cardinal Doublon = 0;
  EXPECT_EQ(MessageDe<EResultat>([&] { ServiceModifications()->Creer(ClasseEx, FClasses[0], gmrKrt, Semaines({1}), Doublon); }),
            u"Cet article existe déjà");
  TypeModificationRessource M = Modifications().Lire(N);
  M.Ident = 0;
  EXPECT_EQ(MessageDe<EResultat>([&] { ServiceModifications()->CreerSurModele(M, Doublon); }), u"Cet article existe déjà");
  M.GenreModification = gmrKrtActualise;
  ServiceModifications()->CreerSurModele(M, Doublon);
  EXPECT_EQ(Modifications().NombreArticles(), 2u);

  for (const bool Suppression : {false, true}) {
    const TRef<IResultat> R = Suppression
                                  ? ServiceModifications()->SupprimerTableau({N, 999}, OOT_ContinuerSiErreurRetourSucces)
                                  : ServiceModifications()->ModifierDatesModificationTableau({N, 999}, Semaines({1}),
                                                                                              OOT_ContinuerSiErreurRetourSucces);
    const TRef<IResultatOperationTableau> T = Supports<IResultatOperationTableau>(R);
    ASSERT_TRUE(T);
    EXPECT_EQ(T->NbSucces(), 0);
    EXPECT_EQ(T->NbErreurs(), 1);
  }
  EXPECT_EQ(Modifications().NombreArticles(), 1u);
}

// A built-in title is neither changed nor deleted; a user's title leaves its courses on every
// week before it goes.
TEST_F(EtiquettesEtSubstituts, UnTitreQuitteSesCoursAvantDePartir) {
  TXiLibelleCours& Titres = *FBase->Table<TXiLibelleCours>();
  TypeLibelleCours T;
  Titres.InitialiserContenu(T);
  T.OrigineCreation = OCLC_Pre_TD;
  T.Libelle = u"TD";
  const Cardinal TD = Titres.Creer(T);
  const TRef<IServiceLibelleCours> Service = GetServiceLibelleCours(Liste());
  EXPECT_THROW(Service->ModifierLibelle(TD, u"Travaux"), EResultat);
  EXPECT_THROW(Service->Supprimer(TD), EResultat);
  Cardinal Atelier = 0;
  Service->Creer(u"Atelier", Atelier);
  const Cardinal C = Simple(DomaineAnneeComplete, Pose);
  TypeCours LC = Lire(C);
  LC.NumeroLibelle = Atelier;
  Cours().Modifier(C, LC);
  Service->Supprimer(Atelier);
  EXPECT_FALSE(Titres.ArticleExiste(Atelier));
  EXPECT_EQ(Lire(C).NumeroLibelle, 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
