#include "admin/OrdreCreerBaseVide.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "admin/FluxBase.h"
#include "admin/LecteurZip.h"
#include "admin/OrdreGetStreamBase.h"
#include "core/base/Unicode.h"
#include "core/serial/BinaryFormatter.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "services/DefinitionProtocole.h"
#include "store/ExceptionsNet.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TOrdreCreerBaseVide, TCommandeReseau)

namespace {
std::unique_ptr<TMemoryStream>& CacheProcessus() {
  static auto* GCache = new std::unique_ptr<TMemoryStream>();
  return *GCache;
}

// A new folder of the system's temporary folder, mode 0700 (mkdtemp): no other account can
// place or replace anything in it.
String NouveauDossierPrive() {
  const String Dossier = CreerDossierTemporairePrive(u"quorvale-basevide-");
  if (Dossier.empty()) throw Exception(Texte(SOrdreBaseVideDossierImpossible, {MessageErreurSysteme()}));
  return Dossier;
}

// The folders made for each slot, removed when the slot is made again.
std::map<Integer, String>& DossiersParEmplacement() {
  static auto* GDossiers = new std::map<Integer, String>();
  return *GDossiers;
}

void SupprimerDossierDe(Integer ABase) {
  auto& Dossiers = DossiersParEmplacement();
  const auto Trouve = Dossiers.find(ABase);
  if (Trouve == Dossiers.end()) return;
  std::error_code Erreur;
  std::filesystem::remove_all(detail::CheminSysteme(Trouve->second), Erreur);
  Dossiers.erase(Trouve);
}

// The only file of the cached base stream, written as ANom; false when the cache holds another
// count of files.
bool EcrireDepuisCache(TMemoryStream& ACache, const String& ANom) {
  TMemoryStream Lu;
  Lu.WriteBuffer(ACache.Memory(), ACache.GetSize());
  Lu.SetPosition(0);
  TBinaryFormatter Lecteur(&TEncoding::UTF8(), true, &Lu);
  String Nom;
  Lecteur.LireChaine(Nom);
  TMemoryStream Fichier;
  Lecteur.LireFluxAvecTaille(&Fichier);
  if (Fichier.GetSize() <= 0 || Lu.GetPosition() != Lu.GetSize()) return false;
  if (!CreerFichierPrive(ANom)) throw Exception(Texte(SOrdreBaseVideCreationImpossible, {ANom}));
  if (const int Code = EcrireFichierAtomique(ANom, Fichier.Memory(), static_cast<size_t>(Fichier.GetSize()), 0600))
    throw Exception(Texte(SOrdreBaseVideCreationImpossible, {ANom + u" : " + Utf8VersString(std::strerror(Code))}));
  return true;
}
}  // namespace

TOrdreCreerBaseVide::TOrdreCreerBaseVide(const TRef<IInterlocuteur>& AInterlocuteur, LongInt ABase, bool AAvecCache,
                                         TRef<IParametrageCreationBase> AParametrage)
    : TCommandeReseau(AInterlocuteur), Base(ABase), AvecCache(AAvecCache), Parametrage(std::move(AParametrage)) {
  FRequeteSynchrone = true;
}

void TOrdreCreerBaseVide::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireLongInt(Base);
  AFormatter->EcrireBooleen(AvecCache);
  EcrireParametrageCreationBase(AFormatter, Parametrage.get());
}

void TOrdreCreerBaseVide::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->LireLongInt(Base);
  AFormatter->LireBooleen(AvecCache);
  Parametrage = LireParametrageCreationBase(AFormatter);
}

TMemoryStream* TOrdreCreerBaseVide::Cache() { return CacheProcessus().get(); }
void TOrdreCreerBaseVide::ViderCache() { CacheProcessus().reset(); }

void TOrdreCreerBaseVide::SupprimerDossiers() {
  while (!DossiersParEmplacement().empty()) SupprimerDossierDe(DossiersParEmplacement().begin()->first);
}

void TOrdreCreerBaseVide::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  const Integer Expediteur = ExpediteurAdministrateurOrdreBase(*this, true);
  TListeNetBases& Liste = GetListeBases();
  // Past the first free slot the list would grow to any size a peer names.
  if (Base <= 0 || Base > Liste.Nombre() || Liste.NetBaseChargee(Base))
    throw Exception(Texte(SOrdreBaseEmplacementRefuse, {Base}));
  bool GenerationCommandes = false;
  if (TNetBase* Ancienne = Liste.GetNetBase(Base, nullptr)) {
    GenerationCommandes = Ancienne->GetGenerationCommandes();
    LibererNetBase(Base);
  }
  SupprimerDossierDe(Base);
  const String Dossier = NouveauDossierPrive();
  DossiersParEmplacement()[Base] = Dossier;
  const String Nom = Dossier + CNomBaseVideTests + u".vlt";
  try {
    TNetBase* Nouvelle = Liste.GetNetBase(Base);
    if (!Nouvelle) throw Exception(Texte(SOrdreBaseVideCreationImpossible, {Nom}));
    TRef<IErreur> Erreur;
    std::unique_ptr<TMemoryStream>& Cache = CacheProcessus();
    if (AvecCache && Cache && EcrireDepuisCache(*Cache, Nom)) {
      Nouvelle->Ouvrir(Nom, {GOF_LectureEcriture}, Erreur);
      if (Erreur && Erreur->EstErreur()) throw EExceptionNet(Erreur, Texte(SOrdreBaseVideCreationImpossible, {Nom}));
    } else {
      const TRef<IParametrageCreationBase> Reglages = Parametrage;
      Nouvelle->Creer(Nom, {GOF_LectureEcriture}, Erreur, nullptr, 0, 0, nullptr, [Reglages](TNetBase* ABase) {
        if (Reglages) Reglages->InitialiserBase(ABase);
      });
      if (Erreur && Erreur->EstErreur()) throw EExceptionNet(Erreur, Texte(SOrdreBaseVideCreationImpossible, {Nom}));
      if (AvecCache) {
        auto Flux = std::make_unique<TMemoryStream>();
        EcrireFluxBase(Nouvelle, {}, Flux.get());
        Cache = std::move(Flux);
      }
    }
    Nouvelle->SetGenerationCommandes(GenerationCommandes);
  } catch (...) {
    LibererNetBase(Base);
    SupprimerDossierDe(Base);
    throw;
  }
  if (const TRef<IServeur> Serveur = GetServeur()) Serveur->SignalerChargementBase(Expediteur, GBD_BasePubliee, CLibelleBaseVideTests);
}

}  // namespace qv
