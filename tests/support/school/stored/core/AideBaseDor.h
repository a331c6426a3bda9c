// A stored school base for the layout tests: the school base of number 0 and its stored base,
// whose writer kind and version the test sets (setting the version registers the stored tables
// again, through the instantiators), optionally offering the teacher-edition interface.
//
//   TBaseDorEssai Base;
//   Base.Charger(PQV_VELTRAC, {10, 9});       // kind 3, version 10.9
//   TNetXi* Eleves = Base.Net().TrouverNetXi(u"ELEVE");
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/store/AideStore.h"
#include "school/stored/core/NetBaseDor.h"
#include "core/base/Unicode.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "store/NetXiDor.h"

namespace qv {
namespace test {

// AFichierParametres makes the main file's parameters part: the test one by default, the
// school's parameter blocks for the blocks' tests.
class TNetBaseDorEssai : public TNetBaseDor, public virtual INetBaseDastrel {
 public:
  explicit TNetBaseDorEssai(TBaseXi* ABase, TClasseFichierParametres AFichierParametres = &TFichierParametresEssai::Fabriquer)
      : TNetBaseDor(0, AFichierParametres, nullptr, nullptr, TClasseFormatterBinaire::DeBinaryFormatter(), 0, ABase) {}
  TypeVersion GetVersionProgramme() override { return FVersionProgramme; }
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
  TypeVersion FVersionProgramme = CreerVersion({21, 0, 0, 15}, u"VELTRAC");
};

// A school base and its stored base TNet (a TNetBaseDorEssai) over it, with the test formatters.
template <class TNet>
class TBaseDorEssaiSur {
 public:
  ~TBaseDorEssaiSur() { FNet.reset(); }

  // Registers the stored tables for a base of that writer kind and version.
  void Charger(TypeProduitQuorvale AProduit, std::initializer_list<Byte> AVersion, bool ADastrel = false) {
    Charger(AProduit, std::vector<Byte>(AVersion), ADastrel);
  }
  void Charger(TypeProduitQuorvale AProduit, const std::vector<Byte>& AVersion, bool ADastrel = false) {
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
  TNet& Net() { return *FNet; }

  // A new stored base, as the constructor makes it, over the same school base: for the tests
  // that load many versions, making the school base's tables costing far more than the stored one.
  void NouvelleBaseStockee() {
    FNet.reset();
    FNet.reset(Construire<TNet>(FXi.get()));
    FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  }

 protected:
  explicit TBaseDorEssaiSur(std::unique_ptr<TBaseXiVlt> AXi) : FXi(std::move(AXi)) { NouvelleBaseStockee(); }

  std::unique_ptr<TBaseXiVlt> FXi;
  std::unique_ptr<TNet> FNet;
};

// The school base of number 0 over the test parameters file.
class TBaseDorEssai : public TBaseDorEssaiSur<TNetBaseDorEssai> {
 public:
  TBaseDorEssai() : TBaseDorEssaiSur(TBaseXi::Creer<TBaseXiVlt>(0)) {}
};

// A stored table that keeps only the idents of a referenced table's articles, so that a base
// file holds what the links refer to before those tables are stored for real.
template <class TTable>
class TNetIdentsEssai : public TNetXiDorType<typename TTable::TEnregistrement, TypeIdentAttente> {
  using T = typename TTable::TEnregistrement;

 public:
  using TNetXiDorType<T, TypeIdentAttente>::TNetXiDorType;
  void ConvertirNetEnXi(const TypeIdentAttente& ANet, T& AXi, TRef<IErreur>&, Integer) override {
    AXi.Ident = ANet.Ident;
    // The fields of the table's unique keys, told apart by the ident.
    const String Cle = Utf8VersString(std::to_string(ANet.Ident));
    if constexpr (requires { AXi.Code; }) AXi.Code = Cle;
    if constexpr (requires { AXi.Nom; }) AXi.Nom = Cle;
    if constexpr (requires { AXi.Denominateur; }) AXi.Numerateur = ANet.Ident, AXi.Denominateur = 1;
  }
  void ConvertirXiEnNet(const T& AXi, TypeIdentAttente& ANet, TRef<IErreur>&, Cardinal, Integer) override {
    ANet.Ident = AXi.Ident;
  }
};
// Whether the base's articles carry a marker.
inline bool AvecCanaris(TBaseDorEssai& ABase) {
  return FormatEnregistrementProduit(ABase.Net().GetProduitOrigine(), ABase.Net().GetVersion()).Canaris;
}

template <class TTable>
TNetXi* InstancierIdentsEssai(TNetBaseDor* ANetBase, const char16_t* ANom) {
  return ANetBase->DeclarerTableNetMonoFichier(&FabriqueNetXi<TNetIdentsEssai<TTable>>, TTable::Classe(), {}, ANom);
}
// Binds the slot ANom (a literal: its key and datum name) to the idents-only stored table of
// TTable, until RetablirInstanciateursNetDor.
template <class TTable>
void RecenserIdentsEssai(const char16_t* ANom) {
  static const char16_t* Nom = nullptr;
  Nom = ANom;
  RecenserInstanciateurNet(ANom, [](TNetBaseDor* B) { return InstancierIdentsEssai<TTable>(B, Nom); });
}

}  // namespace test
}  // namespace qv
