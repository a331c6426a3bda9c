#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ObjetInterfacable.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "tests/support/users/AideBaseUtilisateurs.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {
namespace {

using Ensemble = TypeEnsembleDroitsFonctionnels;

// Sets the current school year to ANbSemaines weeks (none: no school base loaded) while alive.
class AnneeScolaireEssai {
 public:
  explicit AnneeScolaireEssai(std::optional<Integer> ANbSemaines) : FAvant(GetDatesAnneeScolaireCourante()) {
    if (ANbSemaines) {
      const TDateTime Debut = 46272;  // a Monday of September
      SetDatesAnneeScolaireCourante(TypeDatesAnneeScolaire{Debut, Debut + (*ANbSemaines - 1) * 7 + 3.5});
    } else {
      SetDatesAnneeScolaireCourante(std::nullopt);
    }
  }
  ~AnneeScolaireEssai() { SetDatesAnneeScolaireCourante(FAvant); }

 private:
  std::optional<TypeDatesAnneeScolaire> FAvant;
};

Ensemble EnsembleDe(std::initializer_list<std::pair<Byte, Byte>> AIntervalles) {
  Ensemble E;
  for (auto [D, F] : AIntervalles) E += Ensemble::Intervalle(D, F);
  return E;
}

TypeDroitsFonctionnels ToutVrai() {
  TypeDroitsFonctionnels D;
#define QV_ESSAI_VRAI(Nom, ...) D.Nom = true;
#define QV_ESSAI_RIEN(Nom)
  QV_CHAMPS_DROITS_FONCTIONNELS(QV_ESSAI_VRAI, QV_ESSAI_RIEN, QV_ESSAI_VRAI)
#undef QV_ESSAI_VRAI
#undef QV_ESSAI_RIEN
  return D;
}

TEST(DroitsFonctionnels, EnsembleEnOctetsBitDePoidsFaibleDAbord) {
  Ensemble E;
  E.Inclure(0);
  E.Inclure(9);
  E.Inclure(255);
  const TBytes O = E.EnOctets();
  ASSERT_EQ(O.size(), 32u);
  EXPECT_EQ(O[0], 0x01);
  EXPECT_EQ(O[1], 0x02);
  EXPECT_EQ(O[31], 0x80);
  EXPECT_EQ(Ensemble::DeOctets(O), E);
  // A shorter Droits reads as zero-padded, a longer one by its first 32 bytes.
  EXPECT_EQ(Ensemble::DeOctets(TBytes{0xFF}), Ensemble::Intervalle(0, 7));
  EXPECT_TRUE(Ensemble::DeOctets({}).EstVide());
  TBytes Long(40, 0xFF);
  EXPECT_EQ(Ensemble::DeOctets(Long), Ensemble::Intervalle(0, 255));
  EXPECT_EQ(DroitsParDefaut(), Ensemble::Intervalle(1, 255).EnOctets());
}

TEST(DroitsFonctionnels, ToutVraiDonneLesElementsDesChampsEtRevient) {
  AnneeScolaireEssai Annee(36);
  const Ensemble E = DroitsFonctionnelsEnEnsemble(ToutVrai());
  EXPECT_EQ(E, EnsembleDe({{1, 108}, {140, 176}, {220, 222}, {235, 235}}));
  TypeDroitsFonctionnels Attendu = ToutVrai();
  Attendu.AccesRestreintVeltrac = Attendu.AccesRestreint1 = Attendu.AccesRestreint2 = Attendu.AccesRestreint3 = false;
  EXPECT_EQ(EnsembleEnDroitsFonctionnels(E), Attendu);
  // Each field has an element of its own.
  EXPECT_EQ(E.Nombre(), 149);
}

TEST(DroitsFonctionnels, NombresDeSemaines) {
  struct Cas {
    std::optional<Integer> Annee;
    Cardinal Nb;
    Ensemble Avant, Apres;
    Cardinal LuAvant, LuApres;
  };
  const Cas Table[] = {
      {36, 5, EnsembleDe({{223, 223}, {225, 225}}), EnsembleDe({{229, 229}, {231, 231}}), 5, 5},
      {36, 36, EnsembleDe({{225, 225}, {228, 228}}), EnsembleDe({{231, 231}, {234, 234}}), 36, 36},
      {36, 37, {}, {}, 0, 0},
      {36, 0, {}, {}, 0, 0},
      {std::nullopt, 5, {}, {}, 0, 0},
  };
  for (const Cas& C : Table) {
    AnneeScolaireEssai Annee(C.Annee);
    SCOPED_TRACE(C.Nb);
    EXPECT_EQ(CoderNbSemainesAvant(C.Nb), C.Avant);
    EXPECT_EQ(CoderNbSemainesApres(C.Nb), C.Apres);
    TypeDroitsFonctionnels D;
    D.NbSemainesAvantConsult = D.NbSemainesApresConsult = C.Nb;
    const TypeDroitsFonctionnels Lu = EnsembleEnDroitsFonctionnels(DroitsFonctionnelsEnEnsemble(D));
    EXPECT_EQ(Lu.NbSemainesAvantConsult, C.LuAvant);
    EXPECT_EQ(Lu.NbSemainesApresConsult, C.LuApres);
  }
  // 63 weeks stored reads as 0 before and 1 after in a shorter year; nothing without a base.
  const Ensemble Stocke63 = EnsembleDe({{223, 234}});
  {
    AnneeScolaireEssai Annee(36);
    EXPECT_EQ(DecoderNbSemainesAvant(Stocke63), 0u);
    EXPECT_EQ(DecoderNbSemainesApres(Stocke63), 1u);
  }
  {
    AnneeScolaireEssai Annee(std::nullopt);
    EXPECT_EQ(DecoderNbSemainesAvant(Stocke63), 0u);
    EXPECT_EQ(DecoderNbSemainesApres(Stocke63), 0u);
  }
  {
    AnneeScolaireEssai Annee(70);
    EXPECT_EQ(DecoderNbSemainesAvant(Stocke63), 63u);
    EXPECT_EQ(DecoderNbSemainesApres(Stocke63), 63u);
    // Above 63 the greedy weights keep what they can hold: 64 is 32 and nothing more.
    EXPECT_EQ(CoderNbSemainesAvant(64), EnsembleDe({{228, 228}}));
  }
}

TEST(DroitsFonctionnels, MasquesParGenreAutorisation) {
  const Ensemble Modif = EnsembleDe({{1, 108}, {140, 176}});
  const Ensemble Consult = EnsembleDe({{140, 176}, {220, 235}});
  EXPECT_EQ(MasqueDroitsDeGenreAutorisation(GA_Admin), Modif);
  EXPECT_EQ(MasqueDroitsDeGenreAutorisation(GA_Modif), Modif);
  EXPECT_EQ(MasqueDroitsDeGenreAutorisation(GA_ModifRestreinte), Consult);
  EXPECT_EQ(MasqueDroitsDeGenreAutorisation(GA_Consult), Consult);
}

TEST(DroitsFonctionnels, GroupesInitiaux) {
  AnneeScolaireEssai Annee(std::nullopt);
  const auto Groupes = GroupesUtilisateursInitiauxVLT();
  ASSERT_EQ(Groupes.size(), 6u);
  const char16_t* Noms[] = {u"CPE", u"Surveillants", u"Conseillers d'orientation", u"Encadrement social",
                            u"Infirmier(e)", u"Conseil de classe"};
  for (size_t I = 0; I < 6; ++I) EXPECT_EQ(Groupes[I].Nom, Noms[I]);
  // CPE: every field but ten; without a school base the default set's 63 weeks read as none.
  Ensemble Cpe = EnsembleDe({{1, 108}, {140, 176}, {220, 222}, {235, 235}});
  for (Byte B : {162, 45, 163, 46, 47, 15, 17, 22, 30, 153}) Cpe.Exclure(B);
  EXPECT_EQ(Groupes[0].Droits, Cpe);
  {
    // Within a 36-week year they read as 0 weeks before and 1 after, which the group keeps.
    AnneeScolaireEssai Annee36(36);
    Cpe.Inclure(229);
    EXPECT_EQ(GroupesUtilisateursInitiauxVLT()[0].Droits, Cpe);
  }
  EXPECT_EQ(Groupes[1].Droits, EnsembleDe({{24, 24}, {157, 158}}));
  EXPECT_EQ(Groupes[4].Droits, EnsembleDe({{140, 140}, {145, 145}, {148, 148}, {164, 164}, {59, 59}, {77, 77}}));
  EXPECT_EQ(Groupes[5].Droits, EnsembleDe({{62, 72}}));
  EXPECT_EQ(Groupes[2].Droits - Groupes[3].Droits, EnsembleDe({{21, 21}, {34, 34}, {28, 28}, {160, 161}}));
}

// The conversions of older rights sets, by the version of the base read.
TEST(DroitsFonctionnels, ConversionsDesAnciensEnsembles) {
  const Ensemble Ancien = EnsembleDe({{1, 1}, {43, 44}, {50, 50}, {74, 74}, {96, 96}, {149, 149}, {200, 200}});
  struct Cas {
    TypeVersion Version;
    Ensemble Attendu;
  };
  const Cas Table[] = {
      // Revision 5: 1 → 1, 140, 164; 43 → 162; 44 → 43; 50 → 140, 164; the rest dropped.
      {CreerVersion({1, 0, 0, 5}), EnsembleDe({{1, 1}, {140, 140}, {164, 164}, {162, 162}, {43, 43}})},
      {CreerVersion({1, 0, 0, 3}), EnsembleDe({{1, 255}})},
      {CreerVersion({1, 0, 0, 1}), EnsembleDe({{1, 255}})},
      // Revision 6: 1 → 1, 140, 164; 43, 44, 50 kept; 74 → 57, 154, 164.
      {CreerVersion({1, 0, 0, 6}), EnsembleDe({{1, 1}, {140, 140}, {164, 164}, {43, 44}, {50, 50}, {57, 57}, {154, 154}})},
      // Revisions 7 to 10: 1 to 81 kept, 74 also 81 to 84, 169, 172; 96 → 146; 149 → 165 to 167, 235.
      {CreerVersion({1, 0, 0, 9}),
       EnsembleDe({{1, 1}, {43, 44}, {50, 50}, {74, 74}, {81, 84}, {169, 169}, {172, 172}, {146, 146}, {165, 167},
                   {235, 235}})},
      // Version 2: 1 to 73 kept; 74 → 168; 96 → 91, 102 to 105.
      {CreerVersion({2, 5, 0, 0}), EnsembleDe({{1, 1}, {43, 44}, {50, 50}, {168, 168}, {91, 91}, {102, 105}})},
      {CreerVersion({2}), EnsembleDe({{1, 1}, {43, 44}, {50, 50}, {168, 168}, {91, 91}, {102, 105}})},
      // No known conversion: kept as read.
      {CreerVersion({1, 0, 0, 0}), Ancien},
      {CreerVersion({1, 0, 0, 11}), Ancien},
      {CreerVersion({2, 5, 0, 3}), Ancien},
  };
  for (const Cas& C : Table) {
    SCOPED_TRACE(testing::Message() << VersionEnChaine(C.Version, u".").size());
    EXPECT_EQ(ConvertirEnsembleDroits(C.Version, Ancien), C.Attendu);
  }
  // The group's conversion converts below 3.0.0.1 only, and always writes 32 bytes.
  TInterventionsBaseUtilisateursVLT Interventions(nullptr, false);
  TBytes Droits = Ancien.EnOctets();
  Interventions.ConvertirDroitsGroupe(CreerVersion({3, 0, 0, 1}), Droits);
  EXPECT_EQ(Droits, Ancien.EnOctets());
  Droits = {0x02};
  Interventions.ConvertirDroitsGroupe(CreerVersion({3, 1}), Droits);
  EXPECT_EQ(Droits, EnsembleDe({{1, 1}}).EnOctets());
  Droits = Ancien.EnOctets();
  Interventions.ConvertirDroitsGroupe(CreerVersion({1, 0, 0, 5}), Droits);
  EXPECT_EQ(Droits, ConvertirDroitsRevision5(Ancien).EnOctets());
  Droits.clear();
  Interventions.GetDroitsParDefaut(Droits);
  EXPECT_EQ(Droits, EnsembleDe({{1, 255}}).EnOctets());
}

class InterventionsDroits : public essai::BaseUtilisateursEssai {};

// "Bidon" becomes "MonoProfil" and the ENT and SSO users go, with their assignments, only for
// a base older than version 2.
TEST_F(InterventionsDroits, NettoyagesDesBasesDeVersion1) {
  for (bool Version1 : {true, false}) {
    SCOPED_TRACE(Version1);
    FBase = TBaseXi::Creer<TBaseXiUtilisateurs>(0, true);
    const TypeVersion Version = Version1 ? CreerVersion({1, 0, 0, 10}) : CreerVersion({2});
    TInterventionsBaseUtilisateursVLT Interventions(FBase.get(), false);
    TypeProfilServeur P;
    P.Nom = u"BiDoN";
    Interventions.ConvertirProfilServeur(Version, P);
    EXPECT_EQ(P.Nom, Version1 ? u"MonoProfil" : u"BiDoN");
    P.Nom = u"Bidons";
    Interventions.ConvertirProfilServeur(Version, P);
    EXPECT_EQ(P.Nom, u"Bidons");

    const Cardinal Profil = CreerProfil(u"P", u"1");
    const Cardinal Groupe = CreerGroupe(u"G", GA_Modif);
    const Cardinal Martin = CreerUtilisateur(u"Martin", u"martin");
    const Cardinal Ent = CreerUtilisateur(u"Espace", u"ENT");
    const Cardinal Sso = CreerUtilisateur(u"Unique", u"SSO");
    const Cardinal AMartin = Affecter(Profil, Martin, Groupe);
    Affecter(Profil, Ent, Groupe);
    Affecter(Profil, Sso, Groupe);
    Interventions.ApresLectureBase(Version);
    EXPECT_EQ(Utilisateurs().ArticleExiste(Ent), !Version1);
    EXPECT_EQ(Utilisateurs().ArticleExiste(Sso), !Version1);
    EXPECT_TRUE(Utilisateurs().ArticleExiste(Martin));
    EXPECT_TRUE(Affectations().ArticleExiste(AMartin));
    EXPECT_EQ(Affectations().ListeNumerosParIdent().size(), Version1 ? 1u : 3u);
  }
}

// The rights of a group come masked by its kind; without a users base, the modification mask of
// the default set.
TEST(DroitsFonctionnels, LireDroitsSansBaseUtilisateurs) {
  AnneeScolaireEssai Annee(36);
  EXPECT_EQ(DroitsFonctionnelsEnEnsemble(LireDroitsFonctionnelsGroupe(1)), EnsembleDe({{1, 108}, {140, 176}}));
}

// The client: nobody logged in, or the empty teacher, may enter marks; the rights of the
// workstation's user are none in this server.
TEST(DroitsFonctionnels, ProfesseurClient) {
  const Cardinal Avant = GetProfesseurClient();
  struct Cas {
    Cardinal Professeur;
    bool Connecte, Vide, Vrai, Notes;
  };
  for (const Cas& C : {Cas{0, false, false, false, true}, Cas{1, true, true, false, true},
                       Cas{2, true, false, true, false}}) {
    SetProfesseurClient(C.Professeur);
    EXPECT_EQ(EstProfesseurConnecte(), C.Connecte) << C.Professeur;
    EXPECT_EQ(EstProfesseurVideConnecte(), C.Vide) << C.Professeur;
    EXPECT_EQ(EstVraiProfesseurConnecte(), C.Vrai) << C.Professeur;
    EXPECT_EQ(AucunProfesseurNiPersonnelConnecte(), !C.Connecte) << C.Professeur;
    for (Integer Mode : {1, 2, 3, 4}) EXPECT_EQ(ProfesseurClientPeutSaisirNotes(Mode), C.Notes) << C.Professeur;
    EXPECT_FALSE(PeutSaisirOrientation());
  }
  SetEstProfPrincipalClient(true);
  ActualiserIndicateursProfesseurClient(true, 0);
  EXPECT_FALSE(GetEstProfPrincipalClient());
  SetProfesseurClient(Avant);
  TypeDroitsFonctionnels D;
  D.SaisieMenus = true;
  GetDroitsFonctionnelsClient(D);
  EXPECT_TRUE(D.SaisieMenus);
  EXPECT_FALSE(PeutSaisirMenus());
  EXPECT_FALSE(PeutModifierLoginMDPEleve());
}

// A group's rights read through the mask of its kind: a consultation group loses the
// modification rights, an administration group the consultation rights; a short Droits reads as
// zero-padded; a missing group raises.
TEST_F(InterventionsDroits, LireDroitsDUnGroupeMasquesParSonGenre) {
  AnneeScolaireEssai Annee(36);
  TRef<essai::TGestionBaseUtilisateursEssai> Gestion = Creer<essai::TGestionBaseUtilisateursEssai>(FBase.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, TRef<IInterface>(Gestion.get()));
  const auto Avec = [this](TypeGenreAutorisation AGenre, const TBytes& ADroits) {
    const Cardinal N = CreerGroupe(u"G" + IntToStr(Groupes().ListeNumerosParIdent().size()), AGenre);
    TypeGroupeUtilisateurs G = Groupes().Lire(N);
    G.Droits = ADroits;
    Groupes().Modifier(N, G);
    return N;
  };
  const Cardinal Consult = Avec(GA_Consult, EnsembleDe({{8, 8}, {140, 140}, {220, 220}, {223, 223}}).EnOctets());
  TypeDroitsFonctionnels D = LireDroitsFonctionnelsGroupe(Consult);
  EXPECT_FALSE(D.ModifFicheEleve);
  EXPECT_TRUE(D.AccesPhotoEleve);
  EXPECT_TRUE(D.AccesToutResultatConsult);
  EXPECT_EQ(D.NbSemainesAvantConsult, 1u);
  const Cardinal Admin = Avec(GA_Admin, EnsembleDe({{1, 255}}).EnOctets());
  EXPECT_EQ(DroitsFonctionnelsEnEnsemble(LireDroitsFonctionnelsGroupe(Admin)), EnsembleDe({{1, 108}, {140, 176}}));
  const Cardinal Court = Avec(GA_Modif, TBytes{0x02});
  EXPECT_EQ(DroitsFonctionnelsEnEnsemble(LireDroitsFonctionnelsGroupe(Court)), EnsembleDe({{1, 1}}));
  EXPECT_THROW(LireDroitsFonctionnelsGroupe(999), EExceptionArticleInexistant);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
}

}  // namespace
}  // namespace qv
