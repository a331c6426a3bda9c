// A teacher-edition base file made from a small school for the tests of the teacher-edition
// merge, as the teacher edition writes it (its one-file layout, the DASTREL block with the
// articles the teacher deleted): made again by each test that needs it, never committed.
#pragma once

#include <string>

#include "imports/bases/dastrel/InstanciateurBaseDastrel.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "store/ListeNetBases.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

namespace qv::essai {

inline TypeFamilleGenerique Famille(TXiFamilleGenerique& ATable, const String& ALibelle, Cardinal AProfesseur) {
  TypeFamilleGenerique F;
  ATable.InitialiserContenu(F);
  F.Libelle = ALibelle;
  F.NumeroProfesseur = AProfesseur;
  return F;
}

// A teacher of those names with his own login, of a rights profile of his own; his number.
inline Cardinal CreerProfesseur(TBaseXiVlt& ABase, const String& ANom, const String& APrenom) {
  test::PreparerProfesseurs(ABase);
  const Cardinal Ident =
      test::CreerProfesseurAvecLogin(ABase, ANom, ANom, u"Secret7", test::CreerProfilProfesseur(ABase, u"Profil " + ANom));
  TXiProfesseur& Profs = *ABase.Table<TXiProfesseur>();
  const Cardinal N = Profs.NumeroDeIdent(Ident);
  TypeProfesseur P = Profs.Lire(N);
  P.Prenom = APrenom;
  Profs.Modifier(N, P);
  return N;
}

// The teacher edition's base as the teacher edition writes it: its files opened for writing.
class TBaseDastrelEcrite : public TVltNetBaseAuxiliaireDastrel {
 public:
  using TVltNetBaseAuxiliaireDastrel::TVltNetBaseAuxiliaireDastrel;
  void ModesOuverture(TModeOuvertureFichierDynArray& AModes) override { AModes = {GOF_LectureEcritureExclusive}; }
};
class TInstanciateurDastrelEcrite : public TInstanciateurClientServeurBaseDastrel {
 public:
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    ANetBase = CreerPossede<TBaseDastrelEcrite>(ANumero, &TNetFichierParametresVLT::Fabriquer, nullptr, this, 0, Base.get(), true);
    ABaseXi = std::move(Base);
  }
};

// The teacher edition's base file of ANom for the teacher of those names: him (its owner), a new
// family "Devoirs" of his, and the family "Comportement" of his among the articles he deleted.
// Made by the teacher edition's instantiator beside the served base, in the teacher edition's
// one-file layout; an empty text, or the failure.
inline std::string CreerEditionProfesseur(const String& ANom, const String& ANomProfesseur, const String& APrenom) {
  const Integer Rang = GetRangLibreNetBase();
  const TRef<TInstanciateurDastrelEcrite> Instanciateur = Creer<TInstanciateurDastrelEcrite>();
  TNetBase* Base = GetListeBases().GetNetBase(Rang, Instanciateur.get());
  if (!Base) return "no free base";
  EmpilerBaseCourante();
  SetNumeroBaseCourante(Rang);
  std::string Echec;
  try {
    TRef<IErreur> Erreur;
    Base->Creer(ANom, {}, Erreur);
    if (Erreur && Erreur->EstErreur()) throw Exception(Erreur->GetMessage());
    TBaseXiVlt& Xi = *static_cast<TBaseXiVlt*>(Base->GetBaseXi());
    TXiProfesseur& Profs = *Xi.Table<TXiProfesseur>();
    const Cardinal Prof = CreerProfesseur(Xi, ANomProfesseur, APrenom);
    Xi.Parametres<TParametresPropriete>()->SetIdentProprietaire(Profs.Lire(Prof).Ident);
    TXiFamilleGenerique& Familles = *Xi.Table<TXiFamilleGenerique>();
    Familles.Creer(Famille(Familles, u"Devoirs", Prof));
    const Cardinal N = Familles.Creer(Famille(Familles, u"Comportement", Prof));
    Xi.Parametres<TParametresDastrel>()->GetArticlesSupprimes()->AjouterArticleSupprime(Familles, N);
    Familles.SupprimerEnMemoire(N);
    Base->Ecrire(nullptr, nullptr, Erreur);
    if (Erreur && Erreur->EstErreur()) throw Exception(Erreur->GetMessage());
  } catch (const Exception& E) {
    Echec = StringVersUtf8(E.Message());
  }
  if (Base->EstChargee()) Base->Decharger();
  LibererNetBase(Rang);
  DepilerBaseCourante();
  return Echec;
}

}  // namespace qv::essai
