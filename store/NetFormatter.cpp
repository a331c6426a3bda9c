/*
 * Creates formatters over a stream through stateless class references, and finds which class can
 * read a file. Detection goes from a file name to an open stream, then to its first two bytes and
 * extension, and the first class that accepts them reads the version and product. The list is
 * filled on first use, so its fields are read only after Declarer. The formatter's own methods are
 * neutral defaults that concrete formats override.
 */
#include "store/NetFormatter.h"

#include "core/base/OctetsLE.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "store/FichierReseau.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Class references

namespace {

template <class T>
class TClasseFormatterBinaireDe final : public TClasseFormatterBinaire {
 public:
  TClasseFormatterBinaireDe(const char16_t* ANom, Integer ATailleEnTete) : FNom(ANom), FTailleEnTete(ATailleEnTete) {}
  String NomClasse() const override { return FNom; }
  std::unique_ptr<TBinaryFormatter> CreerFormatter(TStream* AFlux, const TEncoding* AEncodage,
                                                   bool ALibererFlux) const override {
    return std::unique_ptr<TBinaryFormatter>(Construire<T>(AEncodage, true, AFlux, ALibererFlux));
  }
  Integer TailleEnTete() const override { return FTailleEnTete; }

 private:
  // Kept as a bare pointer, so the text must outlive this object, as the string literals passed
  // below do.
  const char16_t* FNom;
  Integer FTailleEnTete;
};

}  // namespace

const TClasseFormatterBinaire& TClasseFormatterBinaire::DeBinaryFormatter() {
  // Allocated once and never deleted, so the reference stays valid even while other static objects
  // are being destroyed.
  static const auto& LClasse = *new TClasseFormatterBinaireDe<TBinaryFormatter>(u"TBinaryFormatter", 0);
  return LClasse;
}

const TClasseFormatterBinaire& TClasseFormatterBinaire::DeBinaryFormatterWithSize() {
  static const auto& LClasse = *new TClasseFormatterBinaireDe<TBinaryFormatterWithSize>(u"TBinaryFormatterWithSize", 4);
  return LClasse;
}

const TEncoding* TClasseNetFormatter::GetEncodage() const { return &TEncoding::UTF8(); }

bool TClasseNetFormatter::EstFormatGere(Word, const String&, TBinaryFormatter*) const { return false; }

TypeProduitQuorvale TClasseNetFormatter::GetProduitOrigine() const { throw EAbstractError(u"GetProduitOrigine"); }

std::unique_ptr<TBinaryFormatter> TClasseNetFormatter::CreerFormatter(TStream* AFlux, const TEncoding* AEncodage,
                                                                      bool ALibererFlux) const {
  // No file object is passed, and a null AEncodage leaves the formatter with the encoding it was
  // created with.
  std::unique_ptr<TNetFormatter> Formatter = Creer(nullptr, AFlux, ALibererFlux);
  if (AEncodage) Formatter->SetEncodage(AEncodage);
  return Formatter;
}

// ---------------------------------------------------------------------------------------------
// TNetFormatter

QV_DEFINIR_CLASSE(TNetFormatter, TBinaryFormatter)

TNetFormatter::TNetFormatter(const TClasseNetFormatter& AClasse, INetFichier* AFichier, TStream* AFlux, bool ALibererFlux)
    : TBinaryFormatter(AClasse.GetEncodage(), true, AFlux, ALibererFlux), FClasse(&AClasse), FFichier(AFichier) {}

void TNetFormatter::LireEntete(TRef<IErreur>&) {}
bool TNetFormatter::NetDonneeSuivante() { return false; }
// The output is cleared so that the caller cannot take an earlier datum for a new one.
void TNetFormatter::LireNetDonnee(TCustomNetDonnee*& ANetDonnee, TRef<IErreur>&) { ANetDonnee = nullptr; }
bool TNetFormatter::CommandeSuivante() { return false; }
// Frees a command still held from the previous call, so an empty holder means nothing was read.
void TNetFormatter::LireCommande(TCommandeModificationPossedee& ACommande, TRef<IErreur>&) { ACommande.reset(); }
void TNetFormatter::EcrireEntete(TRef<IErreur>&) {}
void TNetFormatter::EcrireNetDonnee(TCustomNetDonnee*, TRef<IErreur>&) {}
void TNetFormatter::EcrireCommande(TCommandeModification*, TRef<IErreur>&) {}

void TNetFormatter::TraduireNomNetDonnee(const String& ANom, const TypeVersion&, String& ANomTraduit) {
  ANomTraduit = ANom;
}

// ---------------------------------------------------------------------------------------------
// TListeNetFormatterClass

void TListeNetFormatterClass::Declarer() {
  if (FDeclare) return;
  // Set before the call, so that a lookup made from within DeclarerFormatters does not start it
  // again.
  FDeclare = true;
  DeclarerFormatters();
}

TNetFormatterClass TListeNetFormatterClass::GetClasseEcriture() {
  Declarer();
  return FClasseEcriture;
}

TNetFormatterClass TListeNetFormatterClass::ClassePourFichier(INetFichier* AFichier) {
  TFichierReseau* Handle = AFichier ? AFichier->GetHandle() : nullptr;
  if (!Handle) return nullptr;
  return ClassePourFormatter(Handle->Formatter(), AFichier->GetExtension());
}

TNetFormatterClass TListeNetFormatterClass::ClassePourFormatter(TBinaryFormatter* AFormatter, const String& AExtension) {
  Declarer();
  Word Signature = 0;
  TStream* Flux = AFormatter->GetFlux();
  // A stream of 0 or 1 byte keeps signature 0, and the classes are still asked, since the
  // extension may be enough.
  if (Flux->GetSize() > 1) {
    const Int64 Position = Flux->GetPosition();
    Flux->SetPosition(0);
    Byte Octets[2] = {0, 0};
    // Low byte first: the bytes 12 34 (hex) give 0x3412.
    if (Flux->Read(Octets, 2) == 2) Signature = LireWordLE(Octets);
    // Put back before the classes are asked, so they receive the formatter where the caller left
    // it.
    Flux->SetPosition(Position);
  }
  // The first acceptance wins, so a class with a broad test must be declared after the narrower
  // ones.
  for (TNetFormatterClass Classe : FClassesDetection)
    if (Classe->EstFormatGere(Signature, AExtension, AFormatter)) return Classe;
  return nullptr;
}

Integer TListeNetFormatterClass::DetecterFichier(const String& ANom, TNetFormatterClass& AClasse,
                                                 TypeProduitQuorvale& AProduit, TypeVersion& AVersion) {
  // Result -3 leaves AClasse null, but -2 may leave it set when the exception comes from reading
  // the version.
  AClasse = nullptr;
  if (!TFile::Exists(ANom)) return -3;
  try {
    TFileStream Flux(ANom, fmOpenRead | fmShareDenyNone);
    // The last argument leaves the stream to its own scope: it is a local that the formatter must
    // not free.
    TBinaryFormatter Formatter(&TEncoding::UTF8(), true, &Flux, false);
    Formatter.ApresConstruction();
    return DetecterFormatter(&Formatter, ExtractFileExt(ANom), AProduit, AVersion, AClasse);
  } catch (...) {
    return -2;
  }
}

Integer TListeNetFormatterClass::DetecterFormatter(TBinaryFormatter* AFormatter, const String& AExtension,
                                                   TypeProduitQuorvale& AProduit, TypeVersion& AVersion,
                                                   TNetFormatterClass& AClasse) {
  AClasse = ClassePourFormatter(AFormatter, AExtension);
  if (!AClasse) return -1;
  TStream* Flux = AFormatter->GetFlux();
  const Int64 Position = Flux->GetPosition();
  // The reader borrows the caller's stream, as ALibererFlux defaults to false, so destroying it
  // leaves the stream open.
  std::unique_ptr<TNetFormatter> Lecteur = AClasse->Creer(nullptr, Flux);
  Lecteur->SetEncodage(AFormatter->GetEncodage());
  const Integer Resultat = Lecteur->LireVersion(AVersion, AProduit);
  Flux->SetPosition(Position);
  // A result of -1 with AClasse set means the format was recognised but its version could not be
  // read; with AClasse null, no class accepted it.
  return Resultat;
}

}  // namespace qv
