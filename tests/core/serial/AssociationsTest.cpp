#include <gtest/gtest.h>

#include <vector>

#include "core/serial/AssociationCardinalCardinal.h"
#include "core/serial/AssociationCardinalDomaine.h"
#include "core/serial/AssociationCardinalObjet.h"
#include "core/serial/MappingCardinalCardinal.h"
#include "core/serial/MappingCardinalDomaine.h"
#include "core/serial/MappingCardinalEnsembleCardinal.h"
#include "core/serial/MappingStringCardinal.h"

namespace qv {
namespace {

// An object that counts its destructions.
class TObjetCompte : public TObjetInterfacable {
 public:
  explicit TObjetCompte(Integer* ADetruits) : TObjetInterfacable(false), FDetruits(ADetruits) {}
  ~TObjetCompte() override { ++*FDetruits; }
  Integer* FDetruits;
};

template <class TAssociation>
std::vector<std::pair<Cardinal, typename TAssociation::TValeur>> Couples(TAssociation& A) {
  std::vector<std::pair<Cardinal, typename TAssociation::TValeur>> R;
  Cardinal Clef;
  typename TAssociation::TValeur Valeur;
  for (Boolean Encore = A.Premier(Clef, Valeur); Encore; Encore = A.Suivant(Clef, Valeur)) R.emplace_back(Clef, Valeur);
  return R;
}

using TCouples = std::vector<std::pair<Cardinal, Cardinal>>;

TEST(AssociationCardinalCardinal, LaValeurParDefautRetire) {
  auto A = CreerPossede<TAssociationCardinalCardinal>(0u, false);
  A->SetValeur(5, 0);
  EXPECT_EQ(A->NbClefs(), 0);
  A->SetValeur(5, 7);
  EXPECT_TRUE(A->ContientClef(5));
  EXPECT_EQ(A->GetValeur(5), 7u);
  A->SetValeur(5, 0);
  EXPECT_EQ(A->NbClefs(), 0);
  EXPECT_FALSE(A->ContientClef(5));
  EXPECT_EQ(A->GetValeur(9), 0u);

  // Another default: 0 is an ordinary value.
  auto B = CreerPossede<TAssociationCardinalCardinal>(99u, false);
  B->SetValeur(1, 0);
  EXPECT_TRUE(B->ContientClef(1));
  EXPECT_EQ(B->GetValeur(2), 99u);

  for (Cardinal Clef : {30u, 10u, 20u, 0xFFFFFFFFu}) A->SetValeur(Clef, Clef + 1);
  A->SetValeur(20, 5);
  // 0xFFFFFFFF + 1 is 0, the default: never stored.
  EXPECT_EQ(Couples(*A), (TCouples{{10, 11}, {20, 5}, {30, 31}}));
  A->SetValeur(0xFFFFFFFFu, 1);
  EXPECT_EQ(Couples(*A).back(), (std::pair<Cardinal, Cardinal>{0xFFFFFFFFu, 1}));  // unsigned order
}

TEST(AssociationCardinalCardinal, IndexParValeur) {
  auto A = CreerPossede<TAssociationCardinalCardinal>(0u, true);
  A->SetValeur(1, 30);
  A->SetValeur(2, 10);
  A->SetValeur(3, 30);
  A->SetValeur(4, 20);
  auto Valeurs = [&] {
    std::vector<Cardinal> R;
    Cardinal V;
    for (Boolean Encore = A->PremiereValeur(V); Encore; Encore = A->ValeurSuivante(V)) R.push_back(V);
    return R;
  };
  EXPECT_EQ(Valeurs(), (std::vector<Cardinal>{10, 20, 30}));
  A->SetValeur(2, 40);  // re-indexed by value
  EXPECT_EQ(Valeurs(), (std::vector<Cardinal>{20, 30, 40}));
  A->SetValeur(4, 0);
  EXPECT_EQ(Valeurs(), (std::vector<Cardinal>{30, 40}));

  // A copy keeps this association's own flags; a value index is rebuilt when the source has none.
  auto SansIndex = CreerPossede<TAssociationCardinalCardinal>(0u, false);
  SansIndex->SetValeur(7, 3);
  SansIndex->SetValeur(8, 1);
  A->Assigner(*SansIndex);
  EXPECT_EQ(Valeurs(), (std::vector<Cardinal>{1, 3}));
  EXPECT_EQ(Couples(*A), (TCouples{{7, 3}, {8, 1}}));

  // Without a value index there is no walk by value.
  Cardinal V;
  EXPECT_FALSE(SansIndex->PremiereValeur(V));
}

TEST(MultiAssociationCardinalCardinal, PlusieursValeursParClef) {
  auto A = CreerPossede<TMultiAssociationCardinalCardinal>(0u, true);
  A->SetValeur(3, 20);
  A->DefinirCouple(3, 10, true);
  A->SetValeur(4, 5);
  EXPECT_EQ(A->NbClefs(), 2);
  EXPECT_EQ(A->NbCouples(), 3);
  EXPECT_EQ(Couples(*A), (TCouples{{3, 10}, {3, 20}, {4, 5}}));

  std::vector<Cardinal> DeTrois;
  Cardinal V;
  for (Boolean Encore = A->PremiereValeurDeClef(3, V); Encore; Encore = A->ValeurDeClefSuivante(3, V))
    DeTrois.push_back(V);
  EXPECT_EQ(DeTrois, (std::vector<Cardinal>{10, 20}));
  EXPECT_FALSE(A->PremiereValeurDeClef(9, V));

  std::vector<Cardinal> Clefs;
  Cardinal Clef;
  for (Boolean Encore = A->PremiereClef(Clef); Encore; Encore = A->ClefSuivante(Clef)) Clefs.push_back(Clef);
  EXPECT_EQ(Clefs, (std::vector<Cardinal>{3, 4}));

  // SetValeur changes only the key's first pair.
  A->SetValeur(3, 30);
  EXPECT_EQ(Couples(*A), (TCouples{{3, 20}, {3, 30}, {4, 5}}));
  EXPECT_EQ(A->GetValeur(3), 20u);
  A->DefinirCouple(3, 30, false);
  A->DefinirCouple(3, 77, false);  // absent: nothing
  EXPECT_EQ(Couples(*A), (TCouples{{3, 20}, {4, 5}}));
  A->DefinirCouple(3, 25, true);
  A->DefinirCouple(3, 25, true);  // present: nothing
  EXPECT_EQ(A->SupprimerClef(3), 2);
  EXPECT_EQ(A->SupprimerClef(3), 0);
  EXPECT_EQ(Couples(*A), (TCouples{{4, 5}}));
  A->DefinirCouple(4, 0, true);  // the default value removes the key
  EXPECT_EQ(A->NbCouples(), 0);
}

TEST(AssociationCardinalCardinal, DefinirCoupleGardeUneValeurParClef) {
  auto A = CreerPossede<TAssociationCardinalCardinal>(0u, true);
  A->DefinirCouple(1, 10, true);
  A->DefinirCouple(1, 20, true);
  EXPECT_EQ(A->NbCouples(), 1);
  EXPECT_EQ(A->GetValeur(1), 20u);
}

TEST(AssociationCardinalCardinal, SuppressionsDiffereesPendantUnParcours) {
  auto A = CreerPossede<TMultiAssociationCardinalCardinal>(0u, false);
  for (Cardinal Clef = 1; Clef <= 30; ++Clef) A->SetValeur(Clef, Clef * 10);
  A->DefinirCouple(6, 1, true);
  Cardinal Clef, Valeur;
  for (Boolean Encore = A->Premier(Clef, Valeur); Encore; Encore = A->Suivant(Clef, Valeur))
    if (Clef % 3 == 0 && Valeur != 1) A->AjouterASupprimer(Clef, 0);  // the whole key
  A->AjouterASupprimer(1, 10);   // one pair
  A->AjouterASupprimer(2, 999);  // absent pair: nothing
  EXPECT_EQ(A->EffectuerSuppressions(), 12);  // ten keys, key 6 with two pairs, and (1, 10)
  EXPECT_EQ(A->NbClefs(), 19);
  EXPECT_FALSE(A->ContientClef(6));
  EXPECT_FALSE(A->ContientClef(1));
  EXPECT_TRUE(A->ContientClef(2));
  EXPECT_EQ(A->EffectuerSuppressions(), 0);  // the record was emptied

  A->AjouterASupprimer(2, 0);
  A->AnnulerSuppressions();
  EXPECT_EQ(A->EffectuerSuppressions(), 0);
  EXPECT_TRUE(A->ContientClef(2));
}

TEST(AssociationCardinalCardinal, UnSlotLibereEstReutiliseLePremier) {
  auto A = CreerPossede<TAssociationCardinalCardinal>(0u, false);
  A->SetValeur(1, 1);
  A->SetValeur(2, 2);
  A->SetValeur(3, 3);
  A->SetValeur(2, 0);  // frees slot 1
  A->SetValeur(3, 0);  // frees slot 2, the last freed
  A->SetValeur(9, 9);
  EXPECT_EQ(A->SlotA(1), 2);  // key 9 in slot 2
  A->SetValeur(8, 8);
  EXPECT_EQ(A->SlotA(1), 1);  // key 8 in slot 1
  A->SetValeur(7, 7);
  EXPECT_EQ(A->SlotA(1), 3);  // a new slot
  EXPECT_EQ(Couples(*A), (TCouples{{1, 1}, {7, 7}, {8, 8}, {9, 9}}));
  A->Vider();
  EXPECT_EQ(A->NbCouples(), 0);
  A->SetValeur(4, 4);
  EXPECT_EQ(A->SlotA(0), 0);
}

TEST(AssociationCardinalObjet, ObjetsPossedes) {
  Integer Detruits = 0;
  {
    auto A = CreerPossede<TAssociationCardinalObjet>(true, true);
    IInterface* Partage = Construire<TObjetCompte>(&Detruits);
    A->SetValeur(1, Partage);
    A->SetValeur(2, Partage);
    A->SetValeur(1, nullptr);
    EXPECT_EQ(Detruits, 0);  // still held by key 2
    A->SupprimerClef(2);
    EXPECT_EQ(Detruits, 1);

    IInterface* Autre = Construire<TObjetCompte>(&Detruits);
    A->SetValeur(3, Autre);
    A->SetValeur(4, Autre);
    A->SetValeur(5, Construire<TObjetCompte>(&Detruits));
    A->Vider();
    EXPECT_EQ(Detruits, 3);  // each object once
    A->SetValeur(6, Construire<TObjetCompte>(&Detruits));
  }
  EXPECT_EQ(Detruits, 4);  // freed with the association

  // Not owned: nothing freed.
  TObjetCompte* Libre = Construire<TObjetCompte>(&Detruits);
  {
    auto A = CreerPossede<TMultiAssociationCardinalObjet>(false, false);
    A->SetValeur(1, Libre);
    A->DefinirCouple(1, Libre, true);
    EXPECT_EQ(A->NbCouples(), 1);
    A->Vider();
  }
  EXPECT_EQ(Detruits, 4);
  Libre->Liberer();
  EXPECT_EQ(Detruits, 5);
}

TEST(AssociationCardinalDomaine, AjouterSemaines) {
  auto A = CreerPossede<TAssociationCardinalDomaine>();
  A->AjouterSemaines(4, TypeDomaine(0b110ull | 1ull | (1ull << 60)));
  EXPECT_EQ(A->GetValeur(4).FValeur, 0b110ull);
  TypeDomaine Plus;
  Plus.InclureIntervalle(3, 4);
  A->AjouterSemaines(4, Plus);
  EXPECT_EQ(A->GetValeur(4).FValeur, 0b11110ull);
  A->AjouterSemaines(5, DomaineVide);  // the empty domain is no value
  EXPECT_FALSE(A->ContientClef(5));
  // Stray bits do not make a domain a value.
  A->SetValeur(6, TypeDomaine(1ull));
  EXPECT_FALSE(A->ContientClef(6));
}

// ---------------------------------------------------------------------------------------------
// Mappings

template <class TIterateur>
auto Clefs(TIterateur AIterateur) {
  std::vector<std::decay_t<decltype(AIterateur.GetCurrent())>> R;
  for (const auto& Clef : AIterateur) R.push_back(Clef);
  return R;
}

TEST(Mapping, CopieSurEcriture) {
  MappingCardinalCardinal A;
  A.Initialiser(false);
  A.SetValeur(5, 50);
  A.SetValeur(1, 10);
  MappingCardinalCardinal B = A;
  B.SetValeur(9, 90);
  B.SetValeur(1, 11);
  EXPECT_EQ(A.NbAssocsIndexees(), 2);
  EXPECT_EQ(A.GetValeur(1), 10u);
  EXPECT_FALSE(A.Contient(9));
  EXPECT_EQ(B.GetValeur(1), 11u);
  EXPECT_EQ(B.GetValeur(9), 90u);
  EXPECT_EQ(B.GetValeur(7), 0u);

  // An iterator walks the pairs as they were when it was made.
  auto Iterateur = B.GetIterateurClefs(false, false);
  for (Cardinal Clef = 100; Clef < 130; ++Clef) B.SetValeur(Clef, Clef);
  EXPECT_EQ(Clefs(std::move(Iterateur)), (std::vector<Cardinal>{1, 5, 9}));
  EXPECT_EQ(B.NbAssocsIndexees(), 33);

  MappingCardinalCardinal C;
  C.Initialiser(true);
  C.Assigner(B);
  EXPECT_FALSE(C.GetAvecLookupInverse());
  B.Vider();
  EXPECT_EQ(B.NbAssocsIndexees(), 0);
  EXPECT_EQ(C.NbAssocsIndexees(), 33);
  EXPECT_EQ(C.GetValeur(129), 129u);
}

TEST(Mapping, IterateursDansLesDeuxSens) {
  MappingCardinalCardinal A;
  A.Initialiser(true);
  EXPECT_FALSE(A.GetIterateurClefs(false, false).MoveNext());
  EXPECT_FALSE(A.GetIterateurClefs(false, true).MoveNext());
  A.SetValeur(9, 1);
  A.SetValeur(1, 3);
  A.SetValeur(5, 2);
  EXPECT_EQ(Clefs(A.GetIterateurClefs(false, false)), (std::vector<Cardinal>{1, 5, 9}));
  EXPECT_EQ(Clefs(A.GetIterateurClefs(false, true)), (std::vector<Cardinal>{9, 5, 1}));
  EXPECT_EQ(Clefs(A.GetIterateurClefs(true, false)), (std::vector<Cardinal>{9, 5, 1}));
  A.SetValeur(9, 7);  // re-indexed by value
  EXPECT_EQ(Clefs(A.GetIterateurClefs(true, false)), (std::vector<Cardinal>{5, 1, 9}));
  EXPECT_EQ(Clefs(A.GetIterateurClefs(true, true)), (std::vector<Cardinal>{9, 1, 5}));

  // Without the value index, the key order.
  MappingCardinalCardinal B;
  B.Initialiser(false);
  B.SetValeur(2, 9);
  B.SetValeur(3, 1);
  EXPECT_EQ(Clefs(B.GetIterateurClefs(true, false)), (std::vector<Cardinal>{2, 3}));
}

TEST(Mapping, AutresMembres) {
  MappingStringCardinal Noms;
  Noms.Initialiser(false);
  Noms.SetValeur(u"a", 1);
  Noms.SetValeur(u"B", 2);
  Noms.SetValeur(u"é", 3);
  EXPECT_EQ(Clefs(Noms.GetIterateurClefs(false, false)), (std::vector<String>{u"B", u"a", u"é"}));
  EXPECT_EQ(Noms.GetValeur(u"b"), 0u);

  MappingCardinalDomaine Domaines;
  Domaines.Initialiser(false);
  EXPECT_TRUE(Domaines.GetValeur(3).EstVide());
  TypeDomaine D;
  D.Inclure(4);
  Domaines.SetValeur(3, D);
  EXPECT_EQ(Domaines.GetValeur(3), D);

  MappingCardinalEnsembleCardinal Ensembles;
  Ensembles.Initialiser(true);
  TypeEnsembleCardinal E;
  E.Affecter({3, 1});
  Ensembles.SetValeur(7, E);
  E.Ajouter(9);  // the mapping holds its own copy
  EXPECT_EQ(Ensembles.GetValeur(7).Count(), 2);
  EXPECT_EQ(Ensembles.GetValeur(8).Count(), 0);
  TypeEnsembleCardinal Petit;
  Petit.Affecter({5});
  Ensembles.SetValeur(2, Petit);
  EXPECT_EQ(Clefs(Ensembles.GetIterateurClefs(true, false)), (std::vector<Cardinal>{2, 7}));  // fewer values first
}

}  // namespace
}  // namespace qv
