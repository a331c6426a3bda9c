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

#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/store/OctetsBloc.h"
#include "school/stored/people/NetParametresBaseDor.h"

namespace qv {
namespace test {

// The stored base whose main file carries the school's parameter blocks.
class TNetBaseParametresDorEssai : public TNetBaseDorEssai {
 public:
  explicit TNetBaseParametresDorEssai(TBaseXi* ABase) : TNetBaseDorEssai(ABase, &TNetFichierParametresVLT::Fabriquer) {}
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

class TBaseParametresDor : public TBaseDorEssaiSur<TNetBaseParametresDorEssai> {
 public:
  explicit TBaseParametresDor(Integer ANumero = 0) : TBaseDorEssaiSur(BaseAvecParametres(ANumero)) {}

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

  template <class T>
  T& P() {
    return *FXi->Parametres<T>();
  }

 private:
  // The school base with its parameter objects, emptied as after a load.
  static std::unique_ptr<TBaseXiVlt> BaseAvecParametres(Integer ANumero) {
    auto Base = TBaseXi::Creer<TBaseXiVlt>(ANumero);
    InitialiserParametresBaseDor();
    Base->ApresVidage();
    return Base;
  }
};

}  // namespace test
}  // namespace qv
