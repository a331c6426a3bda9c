// The supervisor's ciphered password as the base file manager gets it, and the selection of the
// teachers' absence statistics.
#include <gtest/gtest.h>

#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/people/CriteresStatAbsProf.h"
#include "school/served/MotDePasseSuperviseur.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {
namespace test {
namespace {

// Two independent tests build their own bases and check what a function leaves in an output
// argument that already holds something else. The first publishes this small manager in the
// extension dictionary, through which the password function reaches the users base, and goes from
// no base to no supervisor to a real one. The second fills subjects and teachers step by step and
// compares the selected record numbers after each initialisation.
class TGestionBaseUtilisateursEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
  QV_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)
 public:
  explicit TGestionBaseUtilisateursEssai(TBaseXiUtilisateurs* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TBaseXiUtilisateurs* GetBaseXi() override { return FBase; }
  // Not owned: the test's unique_ptr holds the base and is declared before the manager's
  // reference, so it is destroyed after it.
  TBaseXiUtilisateurs* FBase;
};

TEST(MotDePasseSuperviseur, CeluiDuSuperviseurSinonLeMotDePasseVide) {
  TypeMotDePasseCrypte MotDePasse;
  // A value other than the expected one, so that an empty result proves the function overwrote it;
  // it is set again before the next case for the same reason.
  MotDePasse.SetValeur(u"AUTRE");
  GetMotDePasseCrypteSuperviseur(MotDePasse);  // no users base
  EXPECT_EQ(MotDePasse.GetValeur(), u"");

  std::unique_ptr<TBaseXiUtilisateurs> Base = TBaseXi::Creer<TBaseXiUtilisateurs>(0, true);
  TRef<TGestionBaseUtilisateursEssai> Gestion = Creer<TGestionBaseUtilisateursEssai>(Base.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, TRef<IInterface>(Gestion.get()));
  TXiUtilisateur* Utilisateurs = Base->TableUtilisateurs();
  // Zero stands for no supervisor, even though the base is now reachable.
  Utilisateurs->SetNumeroSuperviseur(0);
  MotDePasse.SetValeur(u"AUTRE");
  GetMotDePasseCrypteSuperviseur(MotDePasse);  // no supervisor
  EXPECT_EQ(MotDePasse.GetValeur(), u"");

  TypeUtilisateur Superviseur{};
  Superviseur.Ident = 77;
  Superviseur.NomUtilisateur = u"SPR";
  Superviseur.MotDePasse.SetValeur(u"SECRET");
  const Cardinal Numero = Utilisateurs->CreerArticleSansControle(Superviseur);
  ASSERT_NE(Numero, 0u);
  Utilisateurs->SetNumeroSuperviseur(Numero);
  GetMotDePasseCrypteSuperviseur(MotDePasse);
  EXPECT_EQ(MotDePasse, Superviseur.MotDePasse);  // the 28 bytes as stored
  // The dictionary outlives the test, and an entry left in it would lead later code to a manager
  // whose base has been destroyed.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
}

TEST(CriteresStatAbsProf, ToutSaufLaMatiereParDefautEtLePremierProfesseurPredefini) {
  std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(0);
  auto* Matieres = Base->Table<TXiMatiere>();
  auto* Professeurs = Base->Table<TXiProfesseur>();
  const auto CreerMatiere = [&](Cardinal AIdent) {
    TypeMatiere M{};
    M.Ident = AIdent;
    // One digit is built from the identifier, 2 giving "M2", so identifiers must stay between 0
    // and 9; the teachers' names follow the same rule.
    M.Code = u"M" + String(1, static_cast<char16_t>(u'0' + AIdent));
    return Matieres->CreerArticleSansControle(M);
  };
  const auto CreerProfesseur = [&](Cardinal AIdent) {
    TypeProfesseur P{};
    P.Ident = AIdent;
    P.Nom = u"P" + String(1, static_cast<char16_t>(u'0' + AIdent));
    return Professeurs->CreerArticleSansControle(P);
  };
  // The creation returns the record number, and that number, not the Ident, is what marks the
  // default subject.
  Matieres->SetNumeroMatiereVide(CreerMatiere(1));
  Professeurs->SetNumeroProfesseurVide(CreerProfesseur(1));

  TypeCriteresSelectionStatAbsProf Criteres;
  // A leftover number that matches no subject created here; the count of 0 below shows that
  // initialising discards it.
  Criteres.TabMatieres.Ajouter(99);
  InitialiserCriteresSelectionStatAbsProf(Criteres, Base.get());
  EXPECT_EQ(Criteres.TabMatieres.Count(), 0);
  EXPECT_EQ(Criteres.TabProfesseurs.Count(), 0);

  const Cardinal NonDesigne = CreerProfesseur(2);
  // This teacher is also declared to the table as a special one, yet is expected in the selection:
  // only the one set by SetNumeroProfesseurVide is left out.
  Professeurs->SetNumeroProfesseurNonDesigne(NonDesigne);
  const Cardinal Professeur = CreerProfesseur(3);
  const Cardinal Matiere = CreerMatiere(2);
  InitialiserCriteresSelectionStatAbsProf(Criteres, Base.get());
  EXPECT_EQ(Criteres.TabMatieres.GetTableau(), std::vector<Cardinal>{Matiere});
  EXPECT_EQ(Criteres.TabProfesseurs.GetTableau(), (std::vector<Cardinal>{NonDesigne, Professeur}));

  ViderCriteresSelectionStatAbsProf(Criteres);
  // Capacity is checked rather than count, so emptying must also give up the reserved room.
  EXPECT_EQ(Criteres.TabMatieres.Capacite(), 0);
  EXPECT_EQ(Criteres.TabProfesseurs.Capacite(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
