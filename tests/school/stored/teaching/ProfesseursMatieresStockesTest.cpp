// The teachers, subjects and statuses on a stored school base: the layout each base gets, a
// current teacher read and written back alike, a subject and a teacher through a real base file,
// a preferred subject that no longer exists, the
// birthplace of the older layouts, the older subjects, and the built-in articles found or made.
#include <optional>

#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/teaching/NetTableDor_Matiere.h"
#include "school/stored/people/NetTableDor_Professeur.h"
#include "school/stored/lists/NetTableDor_Statut.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/school/stored/teaching/ServicesEnseignementEssai.h"

namespace qv {
namespace test {
namespace {

using TServicesPublies = TServicesEnseignementPublies;

class ProfesseursMatieresStockes : public StoreTest {};

TEST_F(ProfesseursMatieresStockes, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  struct TCas {
    const char16_t* Table;
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Dastrel;
    const char16_t* Layout;  // empty: no stored table
  };
  const TCas Cas[] = {
      {u"PROFESSEUR", PQV_DORVAN, {19}, false, u""},
      {u"PROFESSEUR", PQV_VELTRAC, {10, 9}, false, u"TNetProfesseurVLTAvant11_0_0"},
      {u"PROFESSEUR", PQV_VELTRAC, {10, 9}, true, u"TNetProfesseurDastrelVLTAvant11_0_0"},
      {u"PROFESSEUR", PQV_VELTRAC, {11, 0}, false, u"TNetProfesseurVLTAvant12_0_0"},
      {u"PROFESSEUR", PQV_VELTRAC, {12, 0}, false, u"TNetProfesseurDORAvant20_0_0"},
      {u"PROFESSEUR", PQV_VELTRAC, {19, 5}, false, u"TNetProfesseurDORAvant20_0_0"},
      {u"PROFESSEUR", PQV_VELTRAC, {20}, false, u"TNetProfesseur"},  // exactly 20 is not above 20
      {u"PROFESSEUR", PQV_VELTRAC, {20, 0, 0, 1}, false, u"TNetProfesseurAvant21"},
      {u"PROFESSEUR", PQV_VELTRAC, {21}, false, u"TNetProfesseur"},
      {u"PROFESSEUR", PQV_KRT, {15, 9}, false, u"TNetProfesseurKRTAvant1600"},
      {u"PROFESSEUR", PQV_KRT, {16, 0}, false, u"TNetProfesseurDORAvant20_0_0"},
      {u"MATIERE", PQV_DORVAN, {19}, false, u""},
      {u"MATIERE", PQV_VELTRAC, {10, 0, 0}, false, u"TNetMatiereVLTAvant10_0_1"},
      {u"MATIERE", PQV_VELTRAC, {10, 0, 1}, false, u"TNetMatiereVLTAvant11_0_0"},
      {u"MATIERE", PQV_VELTRAC, {10, 9}, false, u"TNetMatiereVLTAvant11_0_0"},
      {u"MATIERE", PQV_VELTRAC, {10, 9}, true, u"TNetMatiereDastrelVLTAvant10_0_0"},
      {u"MATIERE", PQV_VELTRAC, {10, 0, 0}, true, u"TNetMatiereDastrelVLTAvant10_0_0"},
      {u"MATIERE", PQV_VELTRAC, {11, 5}, false, u"TNetMatiereVLTAvant1200"},
      {u"MATIERE", PQV_VELTRAC, {12, 0}, false, u"TNetMatiere"},
      {u"MATIERE", PQV_KRT, {15}, false, u"TNetMatiereKRTAvant1600"},
      {u"MATIERE", PQV_KRT, {19}, false, u"TNetMatiereKRTAvant2000"},
      {u"STATUT", PQV_VELTRAC, {11, 9}, false, u""},
      {u"STATUT", PQV_VELTRAC, {12, 0, 0, 0}, false, u"TNetStatutDorAvant20_0_0"},
      {u"STATUT", PQV_KRT, {15}, false, u"TNetStatutKRTAvant1600"},
      {u"STATUT", PQV_DORVAN, {21}, false, u"TNetStatut"},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    SCOPED_TRACE(testing::Message() << StringVersUtf8(C.Table) << " " << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " "
                                    << C.Dastrel);
    TNetXi* Table = Base.Net().TrouverNetXi(C.Table);
    EXPECT_EQ(Table ? Table->ClasseObjet().NomClasse() : String(), String(C.Layout));
  }
}

// The articles a teacher refers to, at known idents, in a base of 21.
struct TReferencesProfesseur {
  explicit TReferencesProfesseur(TBaseDorEssai& ABase) {
    TBaseXiVlt& B = ABase.Xi();
    Statut = B.Table<TXiStatut>()->CreerArticleSansControle(TypeStatut{7, OCST_Pre_Definitif, u"Définitif", STP_Definitif});
    TypeMatiere M{};
    M.Ident = 8;
    M.Libelle = u"Mathématiques";
    M.Code = u"MATHS";
    Matiere = B.Table<TXiMatiere>()->CreerArticleSansControle(M);
    TypeAutorisationProfesseur A;
    B.Table<TXiAutorisationProfesseur>()->InitialiserContenu(A);
    A.Ident = 9;
    Autorisation = B.Table<TXiAutorisationProfesseur>()->CreerArticleSansControle(A);
    TypeContraintesProfesseur C;
    B.Table<TXiContraintesProfesseur>()->InitialiserContenu(C);
    C.Ident = 10;
    Contraintes = B.Table<TXiContraintesProfesseur>()->CreerArticleSansControle(C);
    for (Cardinal I = 0; I < 3; ++I) {
      TypeAuthentifiant L;
      B.Table<TXiAuthentifiant>()->InitialiserContenu(L);
      L.Ident = 11 + I;
      L.GenreAuthentifiant = static_cast<TypeGenreAuthentifiant>(I == 0 ? GAut_Dorvan : I == 1 ? GAut_ENT : GAut_Dastrel);
      L.Login.SetValeur(u"PROF" + IntToStr(I));
      B.Table<TXiAuthentifiant>()->CreerArticleSansControle(L);
    }
  }
  // A current stored teacher referring to them (the subject's ident given).
  static TypeNetProfesseur Stocke(Cardinal AIdentMatiere) {
    TypeNetProfesseur N{};
    N.Ident = 40;
    N.Nom = u"Curie";
    N.Prenom = u"Marie";
    N.Infos = u"Physique";
    N.NombreDOccurences = 2;
    N.QuotiteService = TypeDuree::Creer(0.75);
    N.IdentStatut = 7;
    N.RemplacantPotentiel = true;
    N.DateNaissance = 2500.5;
    N.NoteInspection = 17.5;
    N.IdentMatierePref = AIdentMatiere;
    N.IdentAutorisation = 9;
    N.IdentContraintes = 10;
    N.IdentAuthentifiant = 11;
    N.IdentAuthentifiantENT = 12;
    N.IdentAuthentifiantDastrel = 13;
    N.Support = Secondaire;
    N.NUMEN = u"12E3456789ABC";
    N.TentativeConnexionCompteAvecEchec[static_cast<TypeIndiceTentativeConnexionCompte>(10)] = 4;
    N.DestinataireInfosParent = true;
    return N;
  }
  Cardinal Statut, Matiere, Autorisation, Contraintes;
};

// A current teacher reads into its article and is written back to the same bytes; a preferred
// subject that no article has reads as the default subject without error; a teacher without
// preferred subject cannot be written.
TEST_F(ProfesseursMatieresStockes, UnProfesseurCourantEstReecritALIdentique) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  const TReferencesProfesseur R(Base);
  TXiMatiere& Matieres = *Base.Xi().Table<TXiMatiere>();
  const Cardinal Vide = Matieres.CreerArticleSansControle(TypeMatiere{30, u"", u""});
  Matieres.SetNumeroMatiereVide(Vide);
  TXiProfesseur& Professeurs = *Base.Xi().Table<TXiProfesseur>();

  const TBytes Octets = OctetsChampParChamp(TReferencesProfesseur::Stocke(8));
  TRef<IErreur> Erreur;
  const Cardinal Numero = LireArticleNet<TXiProfesseur>(Base, u"PROFESSEUR", Octets, Erreur);
  ASSERT_NE(Numero, 0u);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  const TypeProfesseur P = Professeurs.Lire(Numero);
  EXPECT_EQ(P.Nom, u"Curie");
  EXPECT_EQ(P.NumeroStatut, R.Statut);
  EXPECT_EQ(P.NumeroMatierePref, R.Matiere);
  EXPECT_EQ(P.NumeroContraintes, R.Contraintes);
  EXPECT_EQ(P.Support, Secondaire);
  EXPECT_EQ(P.QuotiteService.Valeur(), 0.75);
  EXPECT_EQ(EcrireArticleNet(Base, u"PROFESSEUR", Numero, Erreur), Octets);
  EXPECT_FALSE(Erreur);

  // A deleted subject: the default one, no error.
  TypeNetProfesseur Autre = TReferencesProfesseur::Stocke(99);
  Autre.Ident = 41;
  Autre.Nom = u"Langevin";
  TRef<IErreur> ErreurAutre;
  const Cardinal NumeroAutre =
      LireArticleNet<TXiProfesseur>(Base, u"PROFESSEUR", OctetsChampParChamp(Autre), ErreurAutre);
  ASSERT_NE(NumeroAutre, 0u);
  EXPECT_FALSE(ErreurAutre) << StringVersUtf8(MessagesErreur(ErreurAutre.get()));
  EXPECT_EQ(Professeurs.Lire(NumeroAutre).NumeroMatierePref, Vide);

  // Without subject: an error on writing.
  TypeProfesseur SansMatiere = Professeurs.Lire(NumeroAutre);
  SansMatiere.NumeroMatierePref = 0;
  Professeurs.ModifierArticleSansControle(NumeroAutre, SansMatiere);
  TRef<IErreur> ErreurEcriture;
  EcrireArticleNet(Base, u"PROFESSEUR", NumeroAutre, ErreurEcriture);
  EXPECT_TRUE(ErreurEcriture);
}

// A new base file keeps a subject (34 bytes and its strings' UTF-8 lengths) with its meta-subject
// and a teacher preferring it, with every article he refers to.
TEST_F(ProfesseursMatieresStockes, UneBaseFichierRelitLaMatiereEtLeProfesseurALIdentique) {
  const std::vector<TArticleStocke> Articles = {
      {u"MATIERE", TOctetsBloc().C(CanariArticle).C(30).Chaine(u"ANG").Chaine(u"Anglais").Chaine(u"Anglais LV1")
                       .C(255).C(24).C(5).C(0).B(true).B(true).Octets()},
      {u"PROFESSEUR", OctetsChampParChamp(TReferencesProfesseur::Stocke(30))},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("profmat.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        const TReferencesProfesseur R(B);
        TypeMetaMatiere LV1;
        B.Xi().Table<TXiMetaMatiere>()->InitialiserContenu(LV1);
        LV1.Ident = 5;
        LV1.Libelle = u"LV1";
        B.Xi().Table<TXiMetaMatiere>()->CreerArticleSansControle(LV1);
      },
      [](TBaseDorEssai& Relue) {
        TBaseXiVlt& X = Relue.Xi();
        const TypeMatiere M = LuParIdent<TXiMatiere>(Relue, 30);
        EXPECT_EQ(M.LibelleLong, u"Anglais LV1");
        EXPECT_EQ(M.CouleurMatiere, 255);
        EXPECT_EQ(M.EffectifParGroupe, 24u);
        EXPECT_EQ(X.Table<TXiMetaMatiere>()->Lire(M.NumeroMetaMatiere).Libelle, u"LV1");
        EXPECT_EQ(M.NumeroDiscipline, 0u);
        EXPECT_TRUE(M.EstSpecialite);
        EXPECT_TRUE(M.EstLVE);
        const TypeProfesseur P = LuParIdent<TXiProfesseur>(Relue, 40);
        EXPECT_EQ(P.Nom, u"Curie");
        EXPECT_EQ(P.NumeroMatierePref, X.Table<TXiMatiere>()->NumeroDeIdent(30));
        EXPECT_EQ(X.Table<TXiStatut>()->Lire(P.NumeroStatut).Ident, 7u);
        EXPECT_EQ(X.Table<TXiContraintesProfesseur>()->Lire(P.NumeroContraintes).Ident, 10u);
        EXPECT_EQ(X.Table<TXiAuthentifiant>()->Lire(P.NumeroAuthentifiantDastrel).Ident, 13u);
      });
}

// The birthplace of the layouts before 21: the one town of that name ignoring case and accents,
// else a town created in the departement of empty code; nothing for an empty text or a town
// that cannot be created.
TEST_F(ProfesseursMatieresStockes, LeLieuDeNaissanceDevientUneVille) {
  struct TCas {
    const char16_t* Lieu;
    bool Refuser;
    std::optional<const char16_t*> Ville;  // none: no town
    bool Creee;
  };
  const TCas Cas[] = {{u"SETE", false, u"Sète", false},
                      {u"Paris", false, u"Paris", true},
                      {u"", false, std::nullopt, false},
                      {u"Lyon", true, std::nullopt, false}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Lieu));
    TServicesPublies Services;
    Services->FRefuserVilles = C.Refuser;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {20, 0, 0, 1});
    TXiDepartement& Departements = *Base.Xi().Table<TXiDepartement>();
    TypeDepartement D{};
    D.Ident = 3;
    const Cardinal SansCode = Departements.CreerArticleSansControle(D);
    TypeVille Sete{};
    Sete.Ident = 4;
    Sete.Libelle = u"Sète";
    Base.Xi().Table<TXiVille>()->CreerArticleSansControle(Sete);
    const Cardinal Ville = ChercherOuCreerVilleDeNaissance(&Base.Xi(), C.Lieu);
    if (!C.Ville) {
      EXPECT_EQ(Ville, 0u);
      continue;
    }
    ASSERT_NE(Ville, 0u);
    const TypeVille V = Base.Xi().Table<TXiVille>()->Lire(Ville);
    EXPECT_EQ(V.Libelle, String(*C.Ville));
    EXPECT_EQ(Services->FVilles.size(), C.Creee ? 1u : 0u);
    if (C.Creee) {
      EXPECT_EQ(V.NumeroDepartement, SansCode);
    }
  }
}

// The older subjects: a blank subject may have no meta-subject, a coded one must have one (in
// the 11.x layout only on a change); a subject whose meta-subject is "LV2" is a modern language.
TEST_F(ProfesseursMatieresStockes, LesAnciennesMatieresExigentUneMetaMatiereSaufVides) {
  struct TCas {
    std::initializer_list<Byte> Version;
    const char16_t* Code;
    Cardinal IdentMeta;
    Integer Operation;
    bool Erreur;
    bool LVE;
  };
  const TCas Cas[] = {
      {{10, 9}, u"", 0, 0, false, false},      {{10, 9}, u"ANG", 0, 0, true, false},
      {{11, 5}, u"ANG", 0, 0, false, false},   {{11, 5}, u"ANG", 0, 1, true, false},
      {{11, 5}, u"ALL2", 5, 0, false, true},   {{10, 0, 0}, u"ESP", 5, 0, false, true},
  };
  for (const TCas& C : Cas) {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, C.Version);
    SCOPED_TRACE(testing::Message() << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " "
                                    << StringVersUtf8(C.Code) << " " << C.Operation);
    TypeMetaMatiere LV2;
    Base.Xi().Table<TXiMetaMatiere>()->InitialiserContenu(LV2);
    LV2.Ident = 5;
    LV2.Libelle = u"LV2";
    Base.Xi().Table<TXiMetaMatiere>()->CreerArticleSansControle(LV2);
    auto& Stockee = StockeeNet(Base, u"MATIERE");
    TypeMatiere M{};
    TRef<IErreur> Erreur;
    auto Convertir = [&](auto ANet) {
      ANet.Ident = 20;
      ANet.Code.Affecter(C.Code);
      ANet.IdentMetaMatiere = C.IdentMeta;
      using TLayout = std::conditional_t<std::is_same_v<decltype(ANet), TypeNetMatiereVLTAvant1200>, TNetMatiereVLTAvant1200,
                      std::conditional_t<std::is_same_v<decltype(ANet), TypeNetMatiereVLTAvant11_0_0>, TNetMatiereVLTAvant11_0_0,
                                         TNetMatiereVLTAvant10_0_1>>;
      static_cast<TLayout&>(Stockee).ConvertirNetEnXi(ANet, M, Erreur, C.Operation);
    };
    if (Stockee.ClasseObjet().NomClasse() == u"TNetMatiereVLTAvant1200") Convertir(TypeNetMatiereVLTAvant1200{});
    else if (Stockee.ClasseObjet().NomClasse() == u"TNetMatiereVLTAvant11_0_0") Convertir(TypeNetMatiereVLTAvant11_0_0{});
    else Convertir(TypeNetMatiereVLTAvant10_0_1{});
    EXPECT_EQ(static_cast<bool>(Erreur), C.Erreur);
    EXPECT_EQ(M.Code, String(C.Code));
    EXPECT_EQ(M.EstLVE, C.LVE);
  }
}

// The built-in teachers, subject and statuses, by base: made on an empty base (the teacher not
// yet designated only in the timetabling product's), a user's article of that name kept, nothing
// more at a second pass, nothing made on a read-only base.
TEST_F(ProfesseursMatieresStockes, LesArticlesPredefinisSontTrouvesOuCrees) {
  struct TCas {
    TypeProduitQuorvale Produit;
    bool LectureSeule;
    bool AvecLigneUtilisateur;
  };
  const TCas Cas[] = {{PQV_VELTRAC, false, false}, {PQV_KRT, false, false}, {PQV_VELTRAC, false, true},
                      {PQV_VELTRAC, true, false}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " " << C.LectureSeule << " "
                                    << C.AvecLigneUtilisateur);
    TServicesPublies Services;
    TBaseDorEssai Base;
    Base.Charger(C.Produit, {21});
    TBaseXiVlt& B = Base.Xi();
    TXiStatut& Statuts = *B.Table<TXiStatut>();
    TXiMatiere& Matieres = *B.Table<TXiMatiere>();
    TXiProfesseur& Professeurs = *B.Table<TXiProfesseur>();
    Cardinal Provisoire = 0;
    if (C.AvecLigneUtilisateur) {
      Provisoire = Statuts.CreerArticleSansControle(TypeStatut{60, OCST_Utilisateur, u"Provisoire", STP_Aucun});
      TypeMatiere M{};
      M.Ident = 61;
      M.CouleurMatiere = 255;
      Matieres.CreerArticleSansControle(M);
    }
    for (int Passage = 0; Passage < 2; ++Passage)
      for (const TClasse* T : {&TXiAutorisationProfesseur::Classe(), &TXiStatut::Classe(), &TXiMatiere::Classe(),
                               &TXiProfesseur::Classe()})
        B.InitialiserArticlesInitiaux(T, C.LectureSeule);
    if (C.LectureSeule) {
      EXPECT_EQ(Statuts.NombreArticles() + Matieres.NombreArticles() + Professeurs.NombreArticles(), 0u);
      EXPECT_EQ(Matieres.NumeroMatiereVide(), 0u);
      EXPECT_EQ(Professeurs.NumeroProfesseurVide(), 0u);
      continue;
    }
    // Statuses: the definitive one first, the user's "Provisoire" adopted.
    EXPECT_EQ(Statuts.NombreArticles(), 2u);
    const Cardinal Definitif = Statuts.GetStatutDefinitif();
    ASSERT_NE(Definitif, 0u);
    EXPECT_EQ(Statuts.Lire(Definitif).Libelle, u"Définitif");
    EXPECT_EQ(Statuts.Lire(Definitif).Statut, STP_Definitif);
    if (C.AvecLigneUtilisateur) {
      EXPECT_EQ(Statuts.ChercherParOrigineCreation(OCST_Pre_Provisoire), Provisoire);
    }
    // The default subject: the user's empty one kept as it is, else a silver one.
    EXPECT_EQ(Matieres.NombreArticles(), 1u);
    ASSERT_NE(Matieres.NumeroMatiereVide(), 0u);
    EXPECT_EQ(Matieres.Lire(Matieres.NumeroMatiereVide()).CouleurMatiere, C.AvecLigneUtilisateur ? 255 : 12632256);
    // The default teacher, and the one not yet designated in the timetabling product's bases.
    EXPECT_EQ(Professeurs.NombreArticles(), C.Produit == PQV_KRT ? 2u : 1u);
    ASSERT_NE(Professeurs.NumeroProfesseurVide(), 0u);
    const TypeProfesseur Defaut = Professeurs.Lire(Professeurs.NumeroProfesseurVide());
    EXPECT_EQ(Defaut.Nom, u"");
    EXPECT_EQ(Defaut.NombreDOccurences, 1);
    EXPECT_EQ(Defaut.NumeroStatut, Definitif);
    EXPECT_EQ(Defaut.NumeroMatierePref, Matieres.NumeroMatiereVide());
    EXPECT_NE(Defaut.NumeroAuthentifiantDastrel, 0u);
    EXPECT_FALSE(Professeurs.EstModifiable(Professeurs.NumeroProfesseurVide()));
    if (C.Produit == PQV_KRT) {
      ASSERT_NE(Professeurs.NumeroProfesseurNonDesigne(), 0u);
      const TypeProfesseur NonDesigne = Professeurs.Lire(Professeurs.NumeroProfesseurNonDesigne());
      EXPECT_EQ(NonDesigne.Nom, u"- Non encore désigné -");
      EXPECT_EQ(NonDesigne.NombreDOccurences, 300);
    } else {
      EXPECT_EQ(Professeurs.NumeroProfesseurNonDesigne(), 0u);
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
