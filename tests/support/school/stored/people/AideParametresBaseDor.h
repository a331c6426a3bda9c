// A school base with its stored base whose main file carries the parameter blocks
// (TNetFichierParametresVLT): for the blocks' tests, one block's bytes written or read at a
// chosen writer kind and version, and the whole base file written then read into a fresh base.
//
//   TBaseParametresDor Base;
//   Base.Charger(PQV_VELTRAC, {19});                 // kind 3, version 19
//   Base.Lire(u"GRL", Octets);                       // the block read from those bytes
//   TBytes Ecrits = Base.Ecrire(u"GRL");             // the block's current layout
#pragma once

#include <memory>

#include "tests/support/store/AideStore.h"
#include "tests/support/store/OctetsBloc.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {
namespace test {

class TNetBaseParametresDorEssai : public TNetBaseDor {
 public:
  explicit TNetBaseParametresDorEssai(TBaseXi* ABase)
      : TNetBaseDor(0, &TNetFichierParametresVLT::Fabriquer, nullptr, nullptr,
                    TClasseFormatterBinaire::DeBinaryFormatter(), 0, ABase) {}
  TypeVersion GetVersionProgramme() override { return FVersionProgramme; }
  // Answers INetBaseDastrel only when told to.
  bool ObtenirInterface(const TGUID& AIID, void** AObjet) override {
    *AObjet = nullptr;
    if (AIID == INetBaseDastrel::IID)
      return FDastrel && detail::ObtenirParmi<TNetBaseParametresDorEssai, INetBaseDastrel>(this, AIID, AObjet);
    return TNetBaseDor::ObtenirInterface(AIID, AObjet);
  }
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseDor::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
  bool FDastrel = false;
  TypeVersion FVersionProgramme = CreerVersion({21, 0, 0, 15}, u"VELTRAC");
};

// A binary formatter over memory, raising on every failure, as a base file's reader does.
inline std::unique_ptr<TBinaryFormatter> FormatterMemoire(const TBytes& AOctets = {}) {
  auto Formatter = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  if (!AOctets.empty()) Formatter->GetFlux()->Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
  Formatter->GetFlux()->SetPosition(0);
  return Formatter;
}

inline TBytes OctetsFormatter(TBinaryFormatter& AFormatter) {
  TStream* Flux = AFormatter.GetFlux();
  TBytes Octets(static_cast<size_t>(Flux->GetSize()));
  Flux->SetPosition(0);
  if (!Octets.empty()) Flux->Read(Octets.data(), static_cast<Int64>(Octets.size()));
  return Octets;
}

class TBaseParametresDor {
 public:
  explicit TBaseParametresDor(Integer ANumero = 0) : FXi(TBaseXi::Creer<TBaseXiVlt>(ANumero)) {
    InitialiserParametresBaseDor();
    FXi->ApresVidage();
    FNet.reset(Construire<TNetBaseParametresDorEssai>(FXi.get()));
    FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  }
  ~TBaseParametresDor() { FNet.reset(); }

  // The stored data for a base of that writer kind and version.
  void Charger(TypeProduitQuorvale AProduit, const std::vector<Byte>& AVersion, bool ADastrel = false) {
    FNet->FDastrel = ADastrel;
    FNet->SetProduitOrigine(AProduit);
    FNet->SetVersion(TypeVersion{}, true);
    FNet->SetVersion(CreerVersion(AVersion), true);
  }

  TNetParametresBase& Bloc(const String& ANom) {
    TNetParametresBase* Bloc = ANom == cNomBlocDastrel ? FNet->GetParametresDastrel()
                                                         : FNet->GetDonneeParametres()->GetDictionnaire().GetParametre(ANom);
    if (!Bloc) throw Exception(u"pas de bloc " + ANom);
    return *Bloc;
  }
  // The block's bytes.
  TBytes Ecrire(const String& ANom) {
    auto Formatter = FormatterMemoire();
    Bloc(ANom).Ecrire(Formatter.get());
    return OctetsFormatter(*Formatter);
  }
  // Reads the block from those bytes, which must be read whole.
  void Lire(const String& ANom, const TBytes& AOctets) {
    auto Formatter = FormatterMemoire(AOctets);
    Bloc(ANom).Lire(Formatter.get());
    if (Formatter->GetFlux()->GetPosition() != static_cast<Int64>(AOctets.size()))
      throw Exception(u"bloc " + ANom + u" lu en partie");
  }
  // The parameters section as the main file writes and reads it.
  TBytes EcrireParametres() {
    auto Formatter = FormatterMemoire();
    FNet->GetFichierParametres()->EcrireParametres(Formatter.get());
    return OctetsFormatter(*Formatter);
  }
  void LireParametres(const TBytes& AOctets) {
    auto Formatter = FormatterMemoire(AOctets);
    FNet->GetFichierParametres()->LireParametres(Formatter.get());
  }

  // Creates the base file ANom, in service.
  void Creer(const String& ANom) {
    TRef<IErreur> Erreur;
    FNet->Creer(ANom, {}, Erreur);
    if (Erreur) throw Exception(u"Création de la base d'essai : " + MessagesErreur(Erreur.get()));
  }
  // Writes the whole base file again.
  void Enregistrer() {
    TRef<IErreur> Erreur;
    FNet->Ecrire(nullptr, nullptr, Erreur);
    if (Erreur) throw Exception(u"Écriture de la base d'essai : " + MessagesErreur(Erreur.get()));
  }
  // Opens ANom read-only.
  void Ouvrir(const String& ANom) {
    TRef<IErreur> Erreur;
    FNet->Ouvrir(ANom, {GOF_LectureSeule}, Erreur);
    if (Erreur || !FNet->EstChargee())
      throw Exception(u"Lecture de la base d'essai : " + (Erreur ? MessagesErreur(Erreur.get()) : String(u"non chargée")));
  }

  TBaseXiVlt& Xi() { return *FXi; }
  TNetBaseParametresDorEssai& Net() { return *FNet; }
  template <class T>
  T& P() {
    return *FXi->Parametres<T>();
  }

 private:
  std::unique_ptr<TBaseXiVlt> FXi;
  std::unique_ptr<TNetBaseParametresDorEssai> FNet;
};

}  // namespace test
}  // namespace qv
