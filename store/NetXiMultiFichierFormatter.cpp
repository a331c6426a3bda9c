#include "store/NetXiMultiFichierFormatter.h"

#include <array>

#include "core/base/OctetsLE.h"
#include "core/serial/FSComplet.h"
#include "store/NetBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetXiMultiFichierFormatter, TNetFormatter)
QV_DEFINIR_CLASSE(TNetXiMultiFichierAvecEnteteFormatter, TNetXiMultiFichierFormatter)
QV_DEFINIR_CLASSE(TNetXiMultiFichierAvecEnteteEtCompteurFormatter, TNetXiMultiFichierAvecEnteteFormatter)

// ---------------------------------------------------------------------------------------------
// Header

void TypeEnteteNetFichierIdentifie::SetIdentifiant(const String& AIdentifiant) {
  const std::string Identifiant = StringVersAnsi(AIdentifiant);
  IdentifiantBase = TypeChaineCourteAnsi<39>{};
  IdentifiantBase.AffecterOctets(std::string_view(Identifiant).substr(0, LongueurIdentifiant));
}

void TypeEnteteNetFichierIdentifie::EcrireOctets(Byte* ADestination) const {
  Entete.EcrireOctets(ADestination);
  IdentifiantBase.EcrireOctets(ADestination + TypeEnteteNetFichier::Taille);
}

void TypeEnteteNetFichierIdentifie::LireOctets(const Byte* ASource) {
  Entete.LireOctets(ASource);
  IdentifiantBase.LireOctets(ASource + TypeEnteteNetFichier::Taille);
}

bool TypeEnteteNetFichierIdentifie::Lire(TStream* AFlux) {
  std::array<Byte, Taille> Octets{};
  if (AFlux->Read(Octets.data(), Taille) != Taille) return false;
  LireOctets(Octets.data());
  return IdentifiantBase.FLongueur <= IdentifiantBase.Capacite;
}

// ---------------------------------------------------------------------------------------------
// Class references

std::unique_ptr<TNetFormatter> TClasseNetXiMultiFichierFormatter::Creer(INetFichier* AFichier, TStream* AFlux,
                                                                        bool ALibererFlux) const {
  return std::unique_ptr<TNetFormatter>(Construire<TNetXiMultiFichierFormatter>(*this, AFichier, AFlux, ALibererFlux));
}

const TClasseNetXiMultiFichierSansEnteteFormatter& TClasseNetXiMultiFichierSansEnteteFormatter::Instance() {
  static const auto& LInstance = *new TClasseNetXiMultiFichierSansEnteteFormatter;
  return LInstance;
}

bool TClasseNetXiMultiFichierSansEnteteFormatter::EstFormatGere(Word ASignature, const String&,
                                                                TBinaryFormatter* AFormatter) const {
  if (ASignature != 0xFFFF || !AFormatter) return false;
  TStream* Flux = AFormatter->GetFlux();
  const Int64 Position = Flux->GetPosition();
  Byte Octets[4] = {};
  const bool Lu = Flux->Seek(0, TSeekOrigin::soBeginning) == 0 && Flux->Read(Octets, 4) == 4;
  Flux->SetPosition(Position);
  return Lu && LireCardinalLE(Octets) == 0xFFFFFFFFu;
}

bool TClasseNetXiMultiFichierAvecEnteteFormatter::EstFormatGere(Word ASignature, const String&,
                                                                TBinaryFormatter*) const {
  return ASignature == GetSignature();
}

std::unique_ptr<TNetFormatter> TClasseNetXiMultiFichierAvecEnteteFormatter::Creer(INetFichier* AFichier,
                                                                                  TStream* AFlux,
                                                                                  bool ALibererFlux) const {
  return std::unique_ptr<TNetFormatter>(
      Construire<TNetXiMultiFichierAvecEnteteFormatter>(*this, AFichier, AFlux, ALibererFlux));
}

std::unique_ptr<TNetFormatter> TClasseNetXiMultiFichierAvecEnteteEtCompteurFormatter::Creer(INetFichier* AFichier,
                                                                                            TStream* AFlux,
                                                                                            bool ALibererFlux) const {
  return std::unique_ptr<TNetFormatter>(
      Construire<TNetXiMultiFichierAvecEnteteEtCompteurFormatter>(*this, AFichier, AFlux, ALibererFlux));
}

// ---------------------------------------------------------------------------------------------
// Formatters

void TNetXiMultiFichierFormatter::LireEntete(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  FNombreLues = 0;
}

bool TNetXiMultiFichierFormatter::NetDonneeSuivante() { return FNombreLues == 0; }

void TNetXiMultiFichierFormatter::LireNetDonnee(TCustomNetDonnee*& ANetDonnee, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  ++FNombreLues;
  ANetDonnee = GetFichier() ? GetFichier()->GetNetDonnee(0) : nullptr;
  if (!ANetDonnee) return;
  try {
    TFSComplet::Instance().Deserialiser(static_cast<INetEnvoiPartiel*>(ANetDonnee), this);
  } catch (EExceptionDeserializationNetDonnee& E) {
    AErreur = E.GetErreur();
  }
}

Integer TNetXiMultiFichierFormatter::LireVersion(TypeVersion&, TypeProduitQuorvale&) { return -4; }

void TNetXiMultiFichierAvecEnteteFormatter::LireEntete(TRef<IErreur>& AErreur) {
  TNetXiMultiFichierFormatter::LireEntete(AErreur);
  const String Nom = GetFichier() ? GetFichier()->GetNomComplet() : String();
  if (!FEntete.Lire(GetFlux())) throw EExceptionLectureStream(Texte(SLireEnteteFichierErreur, {Nom}));
  if (!GetFichier()) return;
  if (FEntete.IdentifiantBase.EnChaine() != GetFichier()->GetNetBase()->GetIdentifiant())
    AErreur = NouvelleErreur(Texte(SIdentifiantBaseDifferent, {Nom}));
}

}  // namespace qv
