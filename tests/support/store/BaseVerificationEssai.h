// A small base for the verification tests: classes, and students that reference a class (0
// allowed). Articles go in without checks, so that a test can make references that designate
// nothing. With a check that records the articles it sees and finds a fault by a given test,
// and a base verifier over the table verifiers a test gives.
//
//   auto Base = TBaseXi::Creer<TBaseVerificationEssai>(0);
//   Base->Classe(u"6A");            // number 1
//   Base->Eleve(u"Durand", 99);     // references a class that does not exist
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/objets/Enregistrement.h"
#include "store/Verificateurs.h"
#include "tables/BaseXi.h"
#include "tables/Xi.h"

namespace qv {
namespace test {

#define QV_CHAMPS_TypeClasseV(C) C(Cardinal, Ident) C(String, Nom)
QV_ENREGISTREMENT(TypeClasseV)
#define QV_CHAMPS_TypeEleveV(C) C(Cardinal, Ident) C(String, Nom) C(Cardinal, NumeroClasse)
QV_ENREGISTREMENT(TypeEleveV)

using TXiClassesV = TXiClientServeur<TypeClasseV>;

class TXiElevesV : public TXiClientServeur<TypeEleveV> {
 public:
  explicit TXiElevesV(TBaseXi* ABase) : FBase(ABase) {}
  void DeclarerReferences() override {
    TXiClientServeur<TypeEleveV>::DeclarerReferences();
    DeclarerReferencement(u"NumeroClasse", FBase->ChercherTable<TXiClassesV>(), true);
  }

 private:
  TBaseXi* FBase;
};

class TBaseVerificationEssai : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override {
    FEleves = AjouterTable(std::make_unique<TXiElevesV>(this));
    FClasses = AjouterTable(std::make_unique<TXiClassesV>());
  }
  Cardinal Classe(const String& ANom) { return FClasses->CreerArticleSansControle({++FIdent, ANom}); }
  Cardinal Eleve(const String& ANom, Cardinal AClasse) {
    return FEleves->CreerArticleSansControle({++FIdent, ANom, AClasse});
  }
  TypeEleveV LireEleve(Cardinal N) const { return FEleves->Lire(N); }

  TXiElevesV* FEleves = nullptr;
  TXiClassesV* FClasses = nullptr;

 private:
  Cardinal FIdent = 0;
};

// An article check: records each article it tests, and reports "Faute" (in the standard form)
// on the articles AFaute accepts; its correction is the default one unless given.
class TVerificationEssai : public TVerificationArticle {
 public:
  explicit TVerificationEssai(std::function<bool(const TypeEleveV&)> AFaute = {}) : FFaute(std::move(AFaute)) {}
  void Tester(Cardinal N, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    Vus->push_back(N);
    TypeEleveV E{};
    XiObj()->LireArticle(N, &E);
    if (FFaute && FFaute(E)) GenerationErreurStandard(u"Faute", N, AErreur);
  }
  std::shared_ptr<std::vector<Cardinal>> Vus = std::make_shared<std::vector<Cardinal>>();

 private:
  std::function<bool(const TypeEleveV&)> FFaute;
};

// A table verifier named as a test wants it.
class TVerificateurEssai : public TVerificateurTable {
 public:
  TVerificateurEssai(TBaseXi* ABase, TXiClientServeur_* AXi, String ANom = u"TVerificateurEssai")
      : TVerificateurTable(ABase, AXi), FNom(std::move(ANom)) {}
  String NomClasse() const override { return FNom; }

 private:
  String FNom;
};

// A base verifier whose table verifiers a test declares through ADeclarer.
class TVerificateurBaseEssai : public TVerificateurBase {
 public:
  TVerificateurBaseEssai(bool ALiberation, TBaseXi* ABase, TypeOptionsVerification AOptions,
                         std::function<void(TVerificateurBaseEssai&)> ADeclarer)
      : TVerificateurBase(ALiberation, ABase, AOptions), FDeclarer(std::move(ADeclarer)) {}
  void DeclarerVerificateursTables() override {
    if (FDeclarer) FDeclarer(*this);
  }

 private:
  std::function<void(TVerificateurBaseEssai&)> FDeclarer;
};

// The messages of an error and of its descendants, one a line (LF), depth first.
inline String TexteErreur(const TRef<IErreur>& AErreur, const String& AIndentation = {}) {
  if (!AErreur) return {};
  String R = AIndentation + AErreur->GetMessage() + u"\n";
  for (const TRef<IResultat>& F : AErreur->GetResultats()) R += TexteErreur(Supports<IErreur>(F), AIndentation + u"  ");
  return R;
}

}  // namespace test
}  // namespace qv
