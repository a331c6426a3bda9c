/*
 * Drives the build of a zip from an ordered list of locations. Each location adds its files
 * through a shared compressor and then its element to the XML root held by the builder; the
 * finished document is written as the last entry. Both public launches go through Construire, one
 * on a named file, the other on a temporary file copied to a stream.
 */
#include "admin/ConstructeurArchive.h"

#include "core/base/AuFinal.h"
#include "core/systeme/QVFactoryGUID.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

TConstructeurArchive::TConstructeurArchive() : FDescriptifArchive(u"InfosArchive") {}
TConstructeurArchive::~TConstructeurArchive() = default;

void TConstructeurArchive::AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> AEmplacement) {
  FListeAArchiver.push_back(std::move(AEmplacement));
}

TNoeudXml TConstructeurArchive::Racine() const { return FDescriptifArchive.Racine(); }

void TConstructeurArchive::Construire(TEcrivainZip& AZipper, const String& ANomFichier) {
  TCompresseurAbZipper Compresseur(ANomFichier, &AZipper);
  // Copies the count on an exception too, so it tells how far a failed build went.
  TAuFinal Fin([&] { FNombreFichiersArchives = Compresseur.FNombreFichiersArchives; });
  TNoeudXml Racine = FDescriptifArchive.Racine();
  for (auto& Emplacement : FListeAArchiver) {
    Emplacement->Initialiser(Compresseur);
    Emplacement->AjouterALArchive(Compresseur);
    Emplacement->AjouterAuDescriptif(Racine);
  }
  // Serialised after the loop because each location may still add to the root; written straight to
  // the zip, it is not counted as an archived file.
  AZipper.AjouterOctets(CNomDescriptifArchive, FDescriptifArchive.VersOctets(true));
  AZipper.Terminer();
}

String TConstructeurArchive::NomFichierZip(const String& ANom) const { return TCompresseurAbZipper::NomFichierZip(ANom); }

String TConstructeurArchive::LancerConstruction(const String& ANomFichierZIP) {
  const String Nom = NomFichierZip(ANomFichierZIP);
  TEcrivainZip Zipper(Nom);
  Construire(Zipper, Nom);
  return Nom;
}

void TConstructeurArchive::LancerConstruction(TStream* AStreamArchive) {
  const String Provisoire = TPath::RepertoireTemporaire() + TQVFactoryGUID::CreateGUIDHexa() + u".zip";
  // Declared before the writer, so the deletion runs after the inner block has destroyed it,
  // whether or not the build succeeded.
  TAuFinal Fin([&] { TFile::Delete(Provisoire); });
  {
    TEcrivainZip Zipper(Provisoire);
    Construire(Zipper, Provisoire);
  }
  TMemoryStream Octets;
  Octets.LoadFromFile(Provisoire);
  AStreamArchive->WriteBuffer(Octets.Memory(), Octets.GetSize());
}

}  // namespace qv
