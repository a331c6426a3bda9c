#include "school/stored/core/NetFormattersVelTrac.h"

#include <array>
#include <utility>

#include "core/base/OctetsLE.h"
#include "core/base/RessourcesFlux.h"
#include "store/NetBase.h"
#include "store/NetFichierParametres.h"

namespace qv {

QV_DEFINIR_CLASSE(TVltFormatterFichierVlt, TNetFormatter)
QV_DEFINIR_CLASSE(TVltFormatterFichierVltAgrege, TNetFormatter)
QV_DEFINIR_CLASSE(TVltFormatterFichierVltAncien, TNetFormatter)
QV_DEFINIR_CLASSE(TVltFormatterVelTracAncienMonoFichier, TNetFormatter)
QV_DEFINIR_CLASSE(TCustomNetDataBaseFormatterVlt, TNetDatabaseFormatter)

namespace {

// Reads ANombre bytes at ADecalage of the stream, whose position is kept.
bool LireOctetsA(TStream* AFlux, Int64 ADecalage, Byte* ATampon, Integer ANombre) {
  const Int64 Position = AFlux->GetPosition();
  bool Lu = false;
  try {
    Lu = AFlux->Seek(ADecalage, TSeekOrigin::soBeginning) == ADecalage && AFlux->Read(ATampon, ANombre) == ANombre;
  } catch (const EStreamError&) {
    Lu = false;
  }
  AFlux->SetPosition(Position);
  return Lu;
}

TypeVersion VersionDesMots(const Byte* AOctets) {
  return CreerVersion({static_cast<Byte>(LireWordLE(AOctets)), static_cast<Byte>(LireWordLE(AOctets + 2)),
                       static_cast<Byte>(LireWordLE(AOctets + 4)), static_cast<Byte>(LireWordLE(AOctets + 6))});
}

// The version of an older record's first eight bytes at ADecalage.
Integer LireVersionAncienne(TNetFormatter& AFormatter, Int64 ADecalage, TypeVersion& AVersion,
                            TypeProduitQuorvale& AProduit) {
  AProduit = PQV_VELTRAC;
  Byte Octets[8] = {};
  if (!LireOctetsA(AFormatter.GetFlux(), ADecalage, Octets, 8)) {
    AVersion = TypeVersion{};
    return -1;
  }
  AVersion = VersionDesMots(Octets);
  return 1;
}

// The version of the file header at offset 0, ATaille bytes of it being read.
Integer LireVersionEntete(TNetFormatter& AFormatter, Integer ATaille, TypeVersion& AVersion,
                          TypeProduitQuorvale& AProduit) {
  AProduit = PQV_VELTRAC;
  std::array<Byte, TypeEnteteNetFichierIdentifie::Taille> Octets{};
  if (!LireOctetsA(AFormatter.GetFlux(), 0, Octets.data(), ATaille)) {
    AVersion = TypeVersion{};
    return -1;
  }
  TypeEnteteNetFichier Entete;
  Entete.LireOctets(Octets.data());
  AVersion = Entete.VersionBase.EnVersion();
  return 1;
}

void LireParametresDuFichier(TNetFormatter& AFormatter) {
  if (TRef<INetFichierParametres> Parametres = Supports<INetFichierParametres>(AFormatter.GetFichier()))
    Parametres->LireParametres(&AFormatter);
}

void EcrireParametresDuFichier(TNetFormatter& AFormatter) {
  if (TRef<INetFichierParametres> Parametres = Supports<INetFichierParametres>(AFormatter.GetFichier()))
    Parametres->EcrireParametres(&AFormatter);
}

template <class TFormatter, class TClasse>
std::unique_ptr<TNetFormatter> NouveauFormatter(const TClasse& AClasse, INetFichier* AFichier, TStream* AFlux,
                                              bool ALibererFlux) {
  return std::unique_ptr<TNetFormatter>(Construire<TFormatter>(AClasse, AFichier, AFlux, ALibererFlux));
}

template <class TClasse>
const TClasse& InstanceDe() {
  static const TClasse& LInstance = *new TClasse;
  return LInstance;
}

}  // namespace

bool LireEnregistrementVersionAncienne(TBinaryFormatter* AFormatter, Int64 ADecalage, TypeVersion& AVersion) {
  Byte Octets[10] = {};
  if (!AFormatter || !LireOctetsA(AFormatter->GetFlux(), ADecalage, Octets, 10)) return false;
  if (LireWordLE(Octets) > 10 || LireWordLE(Octets + 2) != 0 || LireWordLE(Octets + 4) > 99 ||
      LireWordLE(Octets + 6) > 99 || LireWordLE(Octets + 8) != 0)
    return false;
  AVersion = VersionDesMots(Octets);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Class references

const TEncoding* TClasseNetFormatterVltAnsi::GetEncodage() const { return &TEncoding::ANSI(); }

const TClasseVltFormatterFichierVlt& TClasseVltFormatterFichierVlt::Instance() {
  return InstanceDe<TClasseVltFormatterFichierVlt>();
}
bool TClasseVltFormatterFichierVlt::EstFormatGere(Word ASignature, const String&, TBinaryFormatter*) const {
  return ASignature == CSignatureFichierVlt;
}
std::unique_ptr<TNetFormatter> TClasseVltFormatterFichierVlt::Creer(INetFichier* AFichier, TStream* AFlux,
                                                                    bool ALibererFlux) const {
  return NouveauFormatter<TVltFormatterFichierVlt>(*this, AFichier, AFlux, ALibererFlux);
}

const TClasseVltFormatterFichierVltAgrege& TClasseVltFormatterFichierVltAgrege::Instance() {
  return InstanceDe<TClasseVltFormatterFichierVltAgrege>();
}
bool TClasseVltFormatterFichierVltAgrege::EstFormatGere(Word ASignature, const String&, TBinaryFormatter*) const {
  return ASignature == CSignatureFichierVltAgrege;
}
std::unique_ptr<TNetFormatter> TClasseVltFormatterFichierVltAgrege::Creer(INetFichier* AFichier, TStream* AFlux,
                                                                          bool ALibererFlux) const {
  return NouveauFormatter<TVltFormatterFichierVltAgrege>(*this, AFichier, AFlux, ALibererFlux);
}

const TClasseVltFormatterFichierVltAncien& TClasseVltFormatterFichierVltAncien::Instance() {
  return InstanceDe<TClasseVltFormatterFichierVltAncien>();
}
bool TClasseVltFormatterFichierVltAncien::EstFormatGere(Word, const String&, TBinaryFormatter* AFormatter) const {
  TypeVersion Version;
  return LireEnregistrementVersionAncienne(AFormatter, 0, Version);
}
std::unique_ptr<TNetFormatter> TClasseVltFormatterFichierVltAncien::Creer(INetFichier* AFichier, TStream* AFlux,
                                                                          bool ALibererFlux) const {
  return NouveauFormatter<TVltFormatterFichierVltAncien>(*this, AFichier, AFlux, ALibererFlux);
}

const TClasseVltFormatterVelTracAncienMonoFichier& TClasseVltFormatterVelTracAncienMonoFichier::Instance() {
  return InstanceDe<TClasseVltFormatterVelTracAncienMonoFichier>();
}
bool TClasseVltFormatterVelTracAncienMonoFichier::EstFormatGere(Word ASignature, const String&,
                                                                TBinaryFormatter* AFormatter) const {
  TypeVersion Version;
  return ASignature == 0xFFFF && LireEnregistrementVersionAncienne(AFormatter, 4, Version);
}
std::unique_ptr<TNetFormatter> TClasseVltFormatterVelTracAncienMonoFichier::Creer(INetFichier* AFichier,
                                                                                  TStream* AFlux,
                                                                                  bool ALibererFlux) const {
  return NouveauFormatter<TVltFormatterVelTracAncienMonoFichier>(*this, AFichier, AFlux, ALibererFlux);
}

const TClasseVltFormatterXiCompteur& TClasseVltFormatterXiCompteur::Instance() {
  return InstanceDe<TClasseVltFormatterXiCompteur>();
}

std::unique_ptr<TNetFormatter> TClasseCustomNetDataBaseFormatterVlt::Creer(INetFichier* AFichier, TStream* AFlux,
                                                                           bool ALibererFlux) const {
  return NouveauFormatter<TCustomNetDataBaseFormatterVlt>(*this, AFichier, AFlux, ALibererFlux);
}

const TClasseVltFormatterVLTMonoFichier& TClasseVltFormatterVLTMonoFichier::Instance() {
  return InstanceDe<TClasseVltFormatterVLTMonoFichier>();
}

// ---------------------------------------------------------------------------------------------
// Formatters

void TVltFormatterFichierVlt::LireEntete(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (!FEntete.Lire(GetFlux()))
    throw EExceptionLectureStream(
        Texte(SLireEnteteFichierErreur, {GetFichier() ? GetFichier()->GetNomComplet() : String()}));
  if (!GetFichier()) return;
  GetFichier()->GetNetBase()->SetIdentifiant(FEntete.IdentifiantBase.EnChaine());
  LireParametresDuFichier(*this);
}

void TVltFormatterFichierVlt::EcrireEntete(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  TNetBase* Base = GetFichier()->GetNetBase();
  FEntete = TypeEnteteNetFichierIdentifie{};
  FEntete.Entete.Signature = CSignatureFichierVlt;
  FEntete.Entete.VersionFichier = 1;
  FEntete.Entete.SousVersionFichier = 0;
  FEntete.Entete.VersionBase = TypeNetVersion::DepuisVersion(Base->GetVersionProgramme());
  FEntete.SetIdentifiant(Base->GetIdentifiant());
  std::array<Byte, TypeEnteteNetFichierIdentifie::Taille> Octets{};
  FEntete.EcrireOctets(Octets.data());
  if (GetFlux()->Write(Octets.data(), TypeEnteteNetFichierIdentifie::Taille) != TypeEnteteNetFichierIdentifie::Taille)
    throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux));
  EcrireParametresDuFichier(*this);
}

Integer TVltFormatterFichierVlt::LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) {
  return LireVersionEntete(*this, TypeEnteteNetFichier::Taille, AVersion, AProduit);
}

Integer TVltFormatterFichierVltAgrege::LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) {
  return LireVersionEntete(*this, TypeEnteteNetFichierIdentifie::Taille, AVersion, AProduit);
}

void TVltFormatterFichierVltAncien::LireEntete(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  GetFlux()->SetPosition(0);
  LireParametresDuFichier(*this);
}

void TVltFormatterFichierVltAncien::EcrireEntete(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  EcrireParametresDuFichier(*this);
}

Integer TVltFormatterFichierVltAncien::LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) {
  return LireVersionAncienne(*this, 0, AVersion, AProduit);
}

Integer TVltFormatterVelTracAncienMonoFichier::LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) {
  return LireVersionAncienne(*this, 4, AVersion, AProduit);
}

// ---------------------------------------------------------------------------------------------
// List

void TListeNetFormatterClassVelTrac::DeclarerFormatters() {
  FClasseEcriture = &TClasseVltFormatterVLTMonoFichier::Instance();
  FClassesDetection = {&TClasseVltFormatterFichierVlt::Instance(),
                       &TClasseVltFormatterFichierVltAgrege::Instance(),
                       &TClasseVltFormatterXiCompteur::Instance(),
                       &TClasseVltFormatterFichierVltAncien::Instance(),
                       &TClasseNetXiMultiFichierSansEnteteFormatter::Instance(),
                       &TClasseVltFormatterVelTracAncienMonoFichier::Instance(),
                       &TClasseVltFormatterVLTMonoFichier::Instance()};
}

}  // namespace qv
