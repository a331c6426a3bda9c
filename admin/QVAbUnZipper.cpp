#include "admin/QVAbUnZipper.h"

#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SFluxArchiveVide, u"Le flux de l'archive est vide")

void TQVAbUnZipper::Ouvrir(const String& AFichier) {
  Fermer();
  FArchive.Ouvrir(AFichier, FLimites);
  FTags.assign(FArchive.Entrees().size(), false);
}

void TQVAbUnZipper::OuvrirFlux(TStream* AFlux) {
  Fermer();
  const Int64 Taille = AFlux ? AFlux->GetSize() : 0;
  if (Taille <= 0) throw EArchiveZipRefusee(Texte(SFluxArchiveVide));
  std::string Octets(static_cast<size_t>(Taille), '\0');
  AFlux->SetPosition(0);
  AFlux->ReadBuffer(Octets.data(), Taille);
  FArchive.OuvrirOctets(std::move(Octets), FLimites);
  FTags.assign(FArchive.Entrees().size(), false);
}

void TQVAbUnZipper::Fermer() {
  FArchive.Fermer();
  FTags.clear();
}

void TQVAbUnZipper::EffacerTags() { FTags.assign(FArchive.Entrees().size(), false); }

Integer TQVAbUnZipper::TaggerItems(StringView AMasque) {
  Integer Nombre = 0;
  for (const TEntreeZipLue* E : FArchive.Correspondant(AMasque)) {
    const auto Position = static_cast<size_t>(E - FArchive.Entrees().data());
    if (!FTags[Position]) ++Nombre;
    FTags[Position] = true;
  }
  return Nombre;
}

std::vector<const TEntreeZipLue*> TQVAbUnZipper::ItemsTagges() const {
  std::vector<const TEntreeZipLue*> R;
  for (size_t I = 0; I < FTags.size(); ++I)
    if (FTags[I]) R.push_back(&FArchive.Entrees()[I]);
  return R;
}

TRef<IDossier> TQVAbUnZipper::CreerDossier(bool AParNom) {
  return TRef<IDossier>(Creer<TDossierZip>(true, *this, AParNom));
}

}  // namespace qv
