#include "admin/FluxBase.h"

#include "app/GestionSqueletteNetBase.h"
#include "core/serial/BinaryFormatter.h"
#include "store/NetBase.h"

namespace qv {

void EcrireFluxBase(TNetBase* ANetBase, const std::vector<String>& ADonneesExclues, TStream* AFlux) {
  if (ADonneesExclues.empty()) {
    TBinaryFormatter Ecrivain(&TEncoding::UTF8(), true, AFlux);
    Ecrivain.EcrireChaine(ANetBase->GetNomFichier());
    ANetBase->EcrireFichiersDansFlux(&Ecrivain, true);
    return;
  }
  // The whole stream of the skeleton manager, which writes the main file through its own
  // formatter's single-file form less the data named (whole when it has none).
  const auto Squelette = Creer<TGestionSqueletteNetBase>(
      ANetBase, TRef<IDecoupeurDonneesBrutes>(
                    Creer<TDecoupeurDonneesBrutesStandard>(TDecoupeurDonneesBrutesStandard::CTailleBlocServeur)));
  TBytes Octets;
  bool Complet = true;
  Squelette->FabriquerFlux({}, ADonneesExclues, Octets, Complet);
  AFlux->Write(Octets.data(), static_cast<Int64>(Octets.size()));
}

void ConstruireFluxBase(const TBytes& AOctets, TMemoryStream& AFlux, const String& ANomFichier) {
  AFlux.Clear();
  {
    TBinaryFormatter Ecrivain(&TEncoding::UTF8(), true, &AFlux);
    Ecrivain.EcrireChaine(ANomFichier);
    Ecrivain.EcrireLongInt(static_cast<LongInt>(AOctets.size()));
    Ecrivain.EcrireTampon(AOctets.data(), static_cast<Integer>(AOctets.size()));
  }
  AFlux.SetPosition(0);
}

}  // namespace qv
