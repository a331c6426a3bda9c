// A stored school base for the layout tests: the school base of number 0 and its stored base,
// whose writer kind and version the test sets (setting the version registers the stored tables
// again, through the instantiators), optionally offering the teacher-edition interface.
//
//   TBaseDorEssai Base;
//   Base.Charger(PQV_VELTRAC, {10, 9});       // kind 3, version 10.9
//   TNetXi* Eleves = Base.Net().TrouverNetXi(u"ELEVE");
#pragma once

#include <memory>

#include "tests/support/store/AideStore.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {
namespace test {

class TNetBaseDorEssai : public TNetBaseDor, public virtual INetBaseDastrel {
 public:
  explicit TNetBaseDorEssai(TBaseXi* ABase)
      : TNetBaseDor(0, &TFichierParametresEssai::Fabriquer, nullptr, nullptr, TClasseFormatterBinaire::DeBinaryFormatter(),
                    0, ABase) {}
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  // Answers INetBaseDastrel only when told to.
  bool ObtenirInterface(const TGUID& AIID, void** AObjet) override {
    *AObjet = nullptr;
    if (AIID == INetBaseDastrel::IID)
      return FDastrel && detail::ObtenirParmi<TNetBaseDorEssai, INetBaseDastrel>(this, AIID, AObjet);
    return TNetBaseDor::ObtenirInterface(AIID, AObjet);
  }
  // The test formatter's files are of the program's version: readable as they are.
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseDor::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
  bool FDastrel = false;
};

class TBaseDorEssai {
 public:
  TBaseDorEssai() {
    FNet.reset(Construire<TNetBaseDorEssai>(FXi.get()));
    FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  }
  ~TBaseDorEssai() { FNet.reset(); }

  // Registers the stored tables for a base of that writer kind and version.
  void Charger(TypeProduitQuorvale AProduit, std::initializer_list<Byte> AVersion, bool ADastrel = false) {
    FNet->FDastrel = ADastrel;
    FNet->SetProduitOrigine(AProduit);
    FNet->SetVersion(TypeVersion{}, true);
    FNet->SetVersion(CreerVersion(AVersion), true);
  }

  // A real single-file base: created as ANom (in service), written whole again, opened read-only.
  void Creer(const String& ANom) {
    TRef<IErreur> Erreur;
    FNet->Creer(ANom, {}, Erreur);
    if (Erreur) throw Exception(u"Création de la base d'essai : " + MessagesErreur(Erreur.get()));
  }
  void Enregistrer() {
    TRef<IErreur> Erreur;
    FNet->Ecrire(nullptr, nullptr, Erreur);
    if (Erreur) throw Exception(u"Écriture de la base d'essai : " + MessagesErreur(Erreur.get()));
  }
  void Ouvrir(const String& ANom) {
    TRef<IErreur> Erreur;
    FNet->Ouvrir(ANom, {GOF_LectureSeule}, Erreur);
    if (Erreur || !FNet->EstChargee())
      throw Exception(u"Lecture de la base d'essai : " + (Erreur ? MessagesErreur(Erreur.get()) : String(u"non chargée")));
  }

  TBaseXiVlt& Xi() { return *FXi; }
  TNetBaseDorEssai& Net() { return *FNet; }

 private:
  std::unique_ptr<TBaseXiVlt> FXi = TBaseXi::Creer<TBaseXiVlt>(0);
  std::unique_ptr<TNetBaseDorEssai> FNet;
};

}  // namespace test
}  // namespace qv
