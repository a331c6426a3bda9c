#include "imports/national/kernel/Referentiel.h"

#include <algorithm>
#include <mutex>

#include "imports/national/kernel/Table.h"

namespace qv {

TypeBaseEtTable* TNoeudReferentiel::Entree(TBase* ABase) {
  auto E = std::lower_bound(FBasesEtTables.begin(), FBasesEtTables.end(), ABase,
                            [](const TypeBaseEtTable& A, TBase* B) { return std::less<TBase*>()(A.Base, B); });
  return E != FBasesEtTables.end() && E->Base == ABase ? &*E : nullptr;
}

namespace {

// Adds the entry unless the base has one; answers whether it was added.
bool AjouterEntree(TNoeudReferentiel& N, const TypeBaseEtTable& AEntree) {
  if (N.Entree(AEntree.Base)) return false;
  auto E = std::lower_bound(N.FBasesEtTables.begin(), N.FBasesEtTables.end(), AEntree.Base,
                            [](const TypeBaseEtTable& A, TBase* B) { return std::less<TBase*>()(A.Base, B); });
  N.FBasesEtTables.insert(E, AEntree);
  return true;
}

bool EnleverEntree(TNoeudReferentiel& N, TBase* ABase) {
  TypeBaseEtTable* E = N.Entree(ABase);
  if (!E) return false;
  N.FBasesEtTables.erase(N.FBasesEtTables.begin() + (E - N.FBasesEtTables.data()));
  return true;
}

struct TArbre {
  std::recursive_mutex FVerrou;
  std::unique_ptr<TNoeudReferentiel> FRacine;
  std::vector<TypeClasseArticle> FEnDeclaration;

  TNoeudReferentiel& Racine() {
    if (!FRacine) {
      FRacine = std::make_unique<TNoeudReferentiel>();
      FRacine->FClasse = &DescriptionArticle<TArticle>();
    }
    return *FRacine;
  }
};

// Never freed: tables freed by the classes' finalisation at exit still forget themselves here.
TArbre& Arbre() {
  static TArbre* LArbre = new TArbre;
  return *LArbre;
}

using TVerrou = std::lock_guard<std::recursive_mutex>;

TNoeudReferentiel* Trouver(TypeClasseArticle AClasse) {
  TArbre& A = Arbre();
  if (!AClasse || !A.FRacine) return nullptr;
  if (AClasse == A.FRacine->FClasse) return A.FRacine.get();
  TNoeudReferentiel* Parent = Trouver(AClasse->Parent);
  if (!Parent) return nullptr;
  for (auto& Fils : Parent->FFils)
    if (Fils->FClasse == AClasse) return Fils.get();
  return nullptr;
}

void Renumeroter(TNoeudReferentiel& AParent) {
  Integer Rang = 0;
  for (auto& Fils : AParent.FFils) {
    Fils->FNiveau = AParent.FNiveau + 1;
    Fils->FRang = Rang++;
    Renumeroter(*Fils);
  }
}

TNoeudReferentiel* Declarer(TypeClasseArticle AClasse) {
  if (!AClasse) return nullptr;
  TArbre& A = Arbre();
  if (AClasse == A.Racine().FClasse) return A.FRacine.get();
  if (TNoeudReferentiel* Existant = Trouver(AClasse)) return Existant;
  // A class whose declaration is under way (a reference back to it) is not declared again.
  if (std::find(A.FEnDeclaration.begin(), A.FEnDeclaration.end(), AClasse) != A.FEnDeclaration.end()) return nullptr;
  A.FEnDeclaration.push_back(AClasse);
  struct TFin {
    TArbre& A;
    ~TFin() { A.FEnDeclaration.pop_back(); }
  } Fin{A};
  TListeChampsPublies Ajoutes;
  AClasse->ChampsAjoutes(Ajoutes);
  // The referenced classes first, so that they come earlier among siblings.
  for (const TChampPublie& Champ : Ajoutes)
    if (Champ.ClasseCible) Declarer(Champ.ClasseCible);
  TNoeudReferentiel* Parent = Declarer(AClasse->Parent);
  if (!Parent) return nullptr;
  if (TNoeudReferentiel* Existant = Trouver(AClasse)) return Existant;
  auto Noeud = std::make_unique<TNoeudReferentiel>();
  Noeud->FParent = Parent;
  Noeud->FClasse = AClasse;
  Noeud->FChampsAjoutes = std::move(Ajoutes);
  TNoeudReferentiel* Resultat = Noeud.get();
  Parent->FFils.push_back(std::move(Noeud));
  Renumeroter(*Parent);
  return Resultat;
}

// Walks from N: a node with a table in the base visits it and stops there.
bool Parcourir(TNoeudReferentiel& N, ITraitementInstance& V, TBase* ABase) {
  if (TypeBaseEtTable* E = N.Entree(ABase); E && E->Table) return V.TraiterInstance(E->Table);
  for (auto& Fils : N.FFils)
    if (Parcourir(*Fils, V, ABase)) return true;
  return false;
}

class TTrouverTables : public TImplCustomTraiterInstance {
 public:
  Boolean TraiterInstance(TObjetInterfacable* AInstance) override {
    FTables.push_back(static_cast<TCustomTable*>(AInstance));
    return false;
  }
  std::vector<TCustomTable*> FTables;
};

}  // namespace

Boolean TReferentiel::DeclarerClasseArticle(TypeClasseArticle AClasse) {
  TVerrou V(Arbre().FVerrou);
  Declarer(AClasse);
  return true;
}

Boolean TReferentiel::ClasseArticleDeclaree(TypeClasseArticle AClasse) {
  TVerrou V(Arbre().FVerrou);
  return Trouver(AClasse) != nullptr;
}

TNoeudReferentiel* TReferentiel::TrouverNoeud(TypeClasseArticle AClasse) {
  TVerrou V(Arbre().FVerrou);
  return Trouver(AClasse);
}

Boolean TReferentiel::DeclarerTable(TCustomTable* ATable) {
  TVerrou V(Arbre().FVerrou);
  TNoeudReferentiel* N = Declarer(ATable->ClasseArticle());
  if (!N) return false;
  TBase* Base = ATable->Base();
  AjouterEntree(*N, {Base, ATable});
  if (Base) {
    const std::type_index Genre(typeid(*Base));
    if (Genre != std::type_index(typeid(TBase)) &&
        std::find(N->FClassesBases.begin(), N->FClassesBases.end(), Genre) == N->FClassesBases.end())
      N->FClassesBases.push_back(Genre);
    for (TNoeudReferentiel* P = N->FParent; P && AjouterEntree(*P, {Base, nullptr}); P = P->FParent) {}
  }
  return true;
}

Boolean TReferentiel::EnleverTable(TCustomTable* ATable) {
  TVerrou V(Arbre().FVerrou);
  TNoeudReferentiel* N = Trouver(ATable->ClasseArticle());
  if (!N) return false;
  for (TNoeudReferentiel* P = N; P; P = P->FParent)
    for (TChampReference* Champ : P->FReferencants)
      if (Champ->Table() != ATable) Champ->AnnulerTable(ATable);
  TBase* Base = ATable->Base();
  TypeBaseEtTable* E = N->Entree(Base);
  if (!E || E->Table != ATable) return false;
  EnleverEntree(*N, Base);
  for (TNoeudReferentiel* P = N->FParent; P; P = P->FParent) {
    TCompterInstances Compte;
    Parcourir(*P, Compte, Base);
    if (Compte.FNombre > 0) break;
    EnleverEntree(*P, Base);
  }
  return true;
}

void TReferentiel::DeclarerReferencant(TChampReference* AReference, TypeClasseArticle AClasse) {
  TVerrou V(Arbre().FVerrou);
  if (TNoeudReferentiel* N = Declarer(AClasse))
    if (std::find(N->FReferencants.begin(), N->FReferencants.end(), AReference) == N->FReferencants.end())
      N->FReferencants.push_back(AReference);
}

void TReferentiel::EnleverReferencant(TChampReference* AReference, TypeClasseArticle AClasse) {
  TVerrou V(Arbre().FVerrou);
  if (TNoeudReferentiel* N = Trouver(AClasse)) std::erase(N->FReferencants, AReference);
}

Boolean TReferentiel::ParcourirTables(ITraitementInstance& ATraiterInstance, TBase* ABase) {
  TVerrou V(Arbre().FVerrou);
  return Parcourir(Arbre().Racine(), ATraiterInstance, ABase);
}

Integer TReferentiel::NombreTables(TBase* ABase) {
  TCompterInstances Compte;
  ParcourirTables(Compte, ABase);
  return Compte.FNombre;
}

std::vector<TCustomTable*> TReferentiel::ChercherTables(TypeClasseArticle AClasse, TBase* ABase) {
  TVerrou V(Arbre().FVerrou);
  TTrouverTables Tables;
  if (TNoeudReferentiel* N = Trouver(AClasse)) Parcourir(*N, Tables, ABase);
  return Tables.FTables;
}

TypeListeClassesArticle TReferentiel::ClassesFilles(TypeClasseArticle AClasse, TBase* ABase) {
  TypeListeClassesArticle Classes;
  for (TCustomTable* T : ChercherTables(AClasse, ABase)) Classes.push_back(T->ClasseArticle());
  return Classes;
}

Boolean TReferentiel::CreerTables(TBase* ABase) {
  TVerrou V(Arbre().FVerrou);
  if (!ABase || typeid(*ABase) == typeid(TBase)) return false;
  const std::type_index Genre(typeid(*ABase));
  std::function<void(TNoeudReferentiel&)> Creer = [&](TNoeudReferentiel& N) {
    if (std::find(N.FClassesBases.begin(), N.FClassesBases.end(), Genre) != N.FClassesBases.end()) {
      ABase->AssurerTable(N.FClasse);
      return;
    }
    // The children as they stand now: a table created below adds none.
    for (size_t I = 0; I < N.FFils.size(); ++I) Creer(*N.FFils[I]);
  };
  Creer(Arbre().Racine());
  return false;
}

Boolean TReferentiel::SupprimerTables(TBase* ABase) {
  TVerrou V(Arbre().FVerrou);
  TTrouverTables Tables;
  Parcourir(Arbre().Racine(), Tables, ABase);
  for (TCustomTable* T : Tables.FTables) delete T;
  return true;
}

TListeArticles TReferentiel::ChercherReferencants(const TypeReferenceArticle& AReference, const TFiltreArticle& AFiltre,
                                                  TBase* ABase, Boolean AIgnorerTransitoires) {
  TVerrou V(Arbre().FVerrou);
  TListeArticles Liste;
  if (!AReference.TableArticle) return Liste;
  for (TNoeudReferentiel* N = Trouver(AReference.TableArticle->ClasseArticle()); N; N = N->FParent) {
    // A copy: a filter that resets a reference never adds a field, but stays safe if it did.
    const std::vector<TChampReference*> Champs = N->FReferencants;
    for (TChampReference* Champ : Champs) {
      if (AIgnorerTransitoires && Champ->Table()->EstTableDeTransitoires()) continue;
      if (ABase && Champ->Table()->Base() != ABase) continue;
      for (Integer Indice : Champ->ArticlesReferencant(AReference))
        if (!AFiltre || AFiltre(Champ, Indice)) Liste.push_back({Indice, Champ->Table()});
    }
  }
  return Liste;
}

TListeChampsPublies TReferentiel::ConstruireListeChampsAjoutes(TypeClasseArticle AClasse) {
  TVerrou V(Arbre().FVerrou);
  TNoeudReferentiel* N = Trouver(AClasse);
  return N ? N->FChampsAjoutes : TListeChampsPublies();
}

Integer TReferentiel::ComparerOrdre(const TNoeudReferentiel* A, const TNoeudReferentiel* B) {
  if (A == B) return 0;
  while (A->FNiveau > B->FNiveau) A = A->FParent;
  while (B->FNiveau > A->FNiveau) B = B->FParent;
  if (A == B) return 0;
  while (A->FParent != B->FParent) {
    A = A->FParent;
    B = B->FParent;
  }
  return B->FRang < A->FRang ? -1 : 1;
}

namespace {

void Signaler(TRef<IErreur>& AErreur, const String& AMessage) {
  TRef<IErreur> Erreur(Construire<TErreur>(true, AMessage));
  if (!AErreur)
    AErreur = Erreur;
  else
    AErreur->AjouterResultat(Erreur.get());
}

void VerifierNoeud(TNoeudReferentiel& N, TRef<IErreur>& AErreur) {
  const String& Nom = N.FClasse->Nom();
  if (N.FParent && N.FParent->FClasse != N.FClasse->Parent)
    Signaler(AErreur, Texte(SClasseNoeudParent, {N.FParent->FClasse->Nom(),
                                                 N.FClasse->Parent ? N.FClasse->Parent->Nom() : String(u"NIL")}));
  for (const TypeBaseEtTable& E : N.FBasesEtTables) {
    if (E.Base && N.FParent && !N.FParent->Entree(E.Base)) Signaler(AErreur, Texte(SPereMemeBase, {Nom}));
    if (E.Base && E.Table)
      for (auto& Fils : N.FFils)
        if (Fils->Entree(E.Base)) {
          Signaler(AErreur, Texte(SFilsMemeBase, {Nom}));
          break;
        }
    if (!E.Base && !E.Table) Signaler(AErreur, Texte(STableEtBaseNil, {Nom}));
    if (E.Table)
      for (Integer I = 0; I < E.Table->NombreChamps(); ++I) {
        auto* Reference = dynamic_cast<TChampReference*>(E.Table->GetChamp(I));
        if (!Reference) continue;
        TNoeudReferentiel* Cible = Trouver(Reference->ClasseCible());
        if (Cible && TReferentiel::ComparerOrdre(&N, Cible) == 1) {
          Signaler(AErreur, Texte(SOrdreTables, {Nom, Reference->ClasseCible()->Nom()}));
          break;
        }
      }
  }
  for (auto& Fils : N.FFils) VerifierNoeud(*Fils, AErreur);
}

void EcrireNoeud(TNoeudReferentiel& N, TNoeudXml& AParent, TBase* ABase) {
  if (ABase && !N.Entree(ABase)) return;
  TNoeudXml Element = AParent.AjouterElement(u"noeud");
  Element.DefinirAttribut(u"classe", N.FClasse->Nom());
  for (const TChampPublie& Champ : N.FChampsAjoutes) {
    TNoeudXml C = Element.AjouterElement(u"champ");
    C.DefinirAttribut(u"nom", Champ.Nom);
    C.DefinirAttribut(u"type", Champ.NomType);
  }
  for (auto& Fils : N.FFils) EcrireNoeud(*Fils, Element, ABase);
}

}  // namespace

TRef<IErreur> TReferentiel::Verifier() {
  TVerrou V(Arbre().FVerrou);
  TRef<IErreur> Resultat;
  if (!Arbre().FRacine) return Resultat;
  TRef<IErreur> Erreur;
  VerifierNoeud(*Arbre().FRacine, Erreur);
  if (Erreur) Erreur->RattacherA(Resultat, u"TVerifierReferentiel.Verifier");
  return Resultat;
}

void TReferentiel::SaveToXMLNode(TNoeudXml& AXMLNode, TypeSetGenreContenuExportXML AGenresContenu, TBase* ABase) {
  TVerrou V(Arbre().FVerrou);
  if (AGenresContenu.Contient(gceReferentiel)) {
    TNoeudXml Referentiel = AXMLNode.AjouterElement(u"referentiel");
    EcrireNoeud(Arbre().Racine(), Referentiel, ABase);
  }
  // The schema and the data of the base asked; no caller asks them of every base.
  if (!ABase) return;
  for (TypeGenreContenuExportXML Genre : {gceSchema, gceData}) {
    if (!AGenresContenu.Contient(Genre)) continue;
    TNoeudXml Partie = AXMLNode.AjouterElement(Genre == gceSchema ? u"schema" : u"data");
    TNoeudXml Base;
    ABase->SaveToXMLNode(Partie, Genre, Base);
  }
}

}  // namespace qv
