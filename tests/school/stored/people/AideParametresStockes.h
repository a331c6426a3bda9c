// A single-file base holding one base parameter object, for the parameter classes' tests: a
// committed change appends its "MP" commands to the base file; reopening the file into a fresh
// object replays them and lists each replayed command (block, operation, parameter names).
//
// The object's block holds its name only (the blocks' fields belong to the parameter file), so
// a reopened object starts from its defaults and gets every value from the replayed commands.
//
//   TParametresStockes<TParametresNotation> Base(u"NOT", [] { return CreerPossede<TParametresNotation>(); });
//   Base.Creer(FDossier.Fichier("not.vlt"));
//   Base.Changer([](TParametresNotation& P) { P.SetPeriode(2); });
//   auto Relue = Base.Relire();           // a fresh object, replayed
//   EXPECT_EQ(Relue->Commandes(), (std::vector<TCommandeRejouee>{{u"NOT", 1, {u""}}}));
//   EXPECT_EQ(Relue->Objet().GetPeriode(), 2);
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tests/support/store/AideStore.h"
#include "store/CommandeModificationParametreBase.h"
#include "store/NetBaseMonoFichier.h"
#include "store/NetDonneeParametresBase.h"

namespace qv {
namespace test {

// A replayed "MP" command: its block, operation and the names of its parameters, sorted.
struct TCommandeRejouee {
  String Bloc;
  Integer Operation = 0;
  std::vector<String> Noms;
  bool operator==(const TCommandeRejouee&) const = default;
};

inline std::ostream& operator<<(std::ostream& AFlux, const TCommandeRejouee& A) {
  AFlux << StringVersUtf8(A.Bloc) << " op " << A.Operation << " [";
  for (const String& N : A.Noms) AFlux << '"' << StringVersUtf8(N) << "\" ";
  return AFlux << ']';
}

class TBaseParametresEssai : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override {}
};

// The "PARAMBASE" datum, listing what it replays.
class TNetDonneeParametresEssai : public TNetDonneeParametresBase {
 public:
  using TNetDonneeParametresBase::TNetDonneeParametresBase;
  void AppliquerCommande(TCommandeModification* ACommande, TRef<IErreur>& AErreur) override {
    if (auto* MP = dynamic_cast<TCommandeModificationParametreBase*>(ACommande)) {
      TCommandeRejouee C{MP->GetNomParametres(), MP->GetOperation(), {}};
      for (const auto& [Nom, Parametre] : MP->GetParametres()) C.Noms.push_back(Nom);
      std::sort(C.Noms.begin(), C.Noms.end());
      FRejouees.push_back(std::move(C));
    }
    TNetDonneeParametresBase::AppliquerCommande(ACommande, AErreur);
  }
  std::vector<TCommandeRejouee> FRejouees;
};

class TNetBaseParametresEssai : public TNetBaseMonoFichier {
 public:
  TNetBaseParametresEssai(TBaseParametresEssai* ABase, TParametresBase* AParametres, String ABloc)
      : TNetBaseMonoFichier(0, &TFichierParametresEssai::Fabriquer, nullptr, nullptr,
                            TClasseFormatterBinaire::DeBinaryFormatter(), 0, ABase),
        FParametres(AParametres),
        FBloc(std::move(ABloc)) {}
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  void InstancierNetDonnees() override {
    auto Donnee = std::make_unique<TNetDonneeParametresEssai>(static_cast<TNetBase*>(this));
    FDonnee = Donnee.get();
    Donnee->AjouterParametres(CreerPossede<TNetParametresBase>(this, FParametres, FBloc));
    DeclarerParametres(std::move(Donnee));
  }
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseMonoFichier::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
  TParametresBase* FParametres;
  String FBloc;
  TNetDonneeParametresEssai* FDonnee = nullptr;
};

// TParam: the parameter class. The factory makes a new object (from the objects its constructor
// takes, which the test keeps alive); the fixture sets it to its defaults.
template <class TParam>
class TParametresStockes {
 public:
  using TFabrique = std::function<std::unique_ptr<TParam>()>;

  TParametresStockes(String ABloc, TFabrique AFabrique)
      : FBloc(std::move(ABloc)), FFabrique(std::move(AFabrique)), FObjet(FFabrique()) {
    FObjet->InitialiserValeurs();
    FNet.reset(Construire<TNetBaseParametresEssai>(FXi.get(), FObjet.get(), FBloc));
    FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  }

  TParam& Objet() { return *FObjet; }
  TNetBaseParametresEssai& Net() { return *FNet; }
  const String& Nom() const { return FNom; }
  // The commands replayed when this object was read from its file (Relire).
  const std::vector<TCommandeRejouee>& Commandes() const { return FNet->FDonnee->FRejouees; }

  // Writes a new base file, in service: later changes append their commands.
  void Creer(const String& ANom) {
    FNom = ANom;
    TRef<IErreur> Erreur;
    FNet->Creer(ANom, {}, Erreur);
    if (Erreur) throw Exception(u"Création de la base d'essai : " + MessagesErreur(Erreur.get()));
    FNet->SetGenerationCommandes(true);
    FNet->SetEcritureDirecteEtDiffusionActives(true);
  }
  // Runs AChangement on the object inside one committed base transaction.
  void Changer(const std::function<void(TParam&)>& AChangement) {
    TRef<ITransactionBase> T = FXi->DebuterTransaction(cModeTransactionNormal);
    AChangement(*FObjet);
    T->Valider();
  }
  // A fresh object reading this base's file read-only: its replayed commands and values.
  std::unique_ptr<TParametresStockes> Relire() const {
    auto Relue = std::make_unique<TParametresStockes>(FBloc, FFabrique);
    Relue->FNom = FNom;
    TRef<IErreur> Erreur;
    Relue->FNet->Ouvrir(FNom, {GOF_LectureSeule}, Erreur);
    if (Erreur || !Relue->FNet->EstChargee())
      throw Exception(u"Lecture de la base d'essai : " + (Erreur ? MessagesErreur(Erreur.get()) : String(u"non chargée")));
    return Relue;
  }
  // The base file's bytes.
  TBytes Octets() const { return LireOctetsFichier(FNom); }

 private:
  String FBloc;
  TFabrique FFabrique;
  String FNom;
  std::unique_ptr<TParam> FObjet;
  std::unique_ptr<TBaseParametresEssai> FXi = TBaseXi::Creer<TBaseParametresEssai>(0);
  std::unique_ptr<TNetBaseParametresEssai> FNet;
};

}  // namespace test
}  // namespace qv
