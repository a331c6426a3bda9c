/*
 * Writes, extends and reads back a small base in real files, with failures a test can switch on.
 * BaseEcrite fills a base and writes it whole, AjouterCommandes appends commands to its main file,
 * and LireFichierPrincipal reads a main file through its open handle. On reading, the header
 * leaves its count in FNombreAttendu, which sizes the content, so DeserialiserEntete has to run
 * before DeserialiserContenu. A step named in FEchecs does its work and then reports through
 * AErreur, whereas a refused Flush throws.
 */
#include "AideStore.h"

#include <fstream>
#include <iterator>

#include "core/serial/Serialisation.h"

namespace qv {
namespace test {

QV_DEFINIR_CLASSE(TDonneeEssai, TNetXi)
QV_DEFINIR_CLASSE(TCommandeEssai, TCommandeModification)
QV_DEFINIR_CLASSE(TFichierParametresEssai, TNetFichierParametres)
QV_DEFINIR_CLASSE(TParametresSite, TParametresBase)

namespace {
void EchecSi(const std::set<std::string>& AEchecs, const char* AEtape, TRef<IErreur>& AErreur) {
  // The step's name becomes the error's message. A step that is not listed leaves AErreur as it
  // came, including an error already in it.
  if (AEchecs.count(AEtape)) AErreur = NouvelleErreur(Utf8VersString(AEtape));
}
}  // namespace

void TDonneeEssai::SerialiserEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  AFormatter->EcrireInteger(static_cast<Integer>(FValeurs.size()));
  EchecSi(FEchecs, "entete", AErreur);
}

void TDonneeEssai::SerialiserContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  for (Integer V : FValeurs) AFormatter->EcrireInteger(V);
  EchecSi(FEchecs, "contenu", AErreur);
}

void TDonneeEssai::DeserialiserEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  AFormatter->LireInteger(FNombreAttendu);
  // Checked at 4 bytes a value (a count of 3 needs 12 bytes) before DeserialiserContenu allocates
  // from it; a negative count would become a huge size there.
  VerifierNombreLisible(AFormatter, FNombreAttendu, 4);
  EchecSi(FEchecs, "entete", AErreur);
}

void TDonneeEssai::DeserialiserContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  FValeurs.assign(static_cast<size_t>(FNombreAttendu), 0);
  for (Integer& V : FValeurs) AFormatter->LireInteger(V);
  EchecSi(FEchecs, "contenu", AErreur);
}

void TDonneeEssai::ApresDeserialisation(TRef<IErreur>& AErreur) { EchecSi(FEchecs, "apres", AErreur); }

void TDonneeEssai::AppliquerCommande(TCommandeModification* ACommande, TRef<IErreur>& AErreur) {
  // A command of another class adds nothing and gives no error. With "commande" in FEchecs the
  // value is appended all the same, before the error is set.
  if (auto* Commande = dynamic_cast<TCommandeEssai*>(ACommande)) FValeurs.push_back(Commande->FValeur);
  EchecSi(FEchecs, "commande", AErreur);
}

void TCommandeEssai::EcrireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  // The inherited part goes first and LireFichierCommandes reads in the same order; changing one
  // side alone would shift FValeur.
  TCommandeModification::EcrireFichierCommandes(AFormatter, AFormat);
  AFormatter->EcrireInteger(FValeur);
}

void TCommandeEssai::LireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeModification::LireFichierCommandes(AFormatter, AFormat);
  AFormatter->LireInteger(FValeur);
}

void TFichierParametresEssai::LireParametres(IBinaryFormatter* AFormatter) {
  AFormatter->LireChaine(FEtablissement);
  AFormatter->LireCardinal(FAnnee);
}

void TFichierParametresEssai::EcrireParametres(IBinaryFormatter* AFormatter) {
  AFormatter->EcrireChaine(FEtablissement);
  AFormatter->EcrireCardinal(FAnnee);
}

void TFichierParametresEssai::Flush() {
  // Thrown ahead of the inherited Flush, which therefore does not run; the refusal lasts until the
  // test clears the flag.
  if (FFlushRefuse) throw EExceptionEcritureFichierPhysique(String(u"disque plein"));
  TNetFichierParametres::Flush();
}

void TBaseEssai::InstancierNetDonnees() {
  TNetBase::InstancierNetDonnees();
  AjouterNetDonnee(u".vlt", std::make_unique<TDonneeEssai>(this, u"ELEVES"));
  AjouterNetDonnee(u".vlt", std::make_unique<TDonneeEssai>(this, u"CLASSES"));
  // Read only when this method runs, so the flag must be set earlier; NouvelleBase sets it before
  // SetVersion.
  if (FAvecNotes) {
    auto Notes = std::make_unique<TDonneeEssai>(this, u"NOTES");
    Notes->SetVersionApparition({22});
    AjouterNetDonnee(u".not", std::move(Notes));
  }
}

void LireFichierPrincipal(TNetBase& ABase, std::vector<String>* AListe, TRef<IErreur>& AErreur) {
  TNetFichier* Fichier = ABase.GetFichier(0);
  // A file already open keeps its handle and mode. One opened here stays open on return.
  if (!Fichier->GetHandle()) {
    Fichier->Ouvrir(GOF_LectureSeule, false, AErreur);
    if (AErreur) return;
  }
  TRef<IFournisseurFluxLecture> Fournisseur(Construire<TFournisseurFluxLectureFichiersVerrouilles>());
  const std::vector<INetFichier*> Fichiers{Fichier};
  Fournisseur->Preparer(Fichiers);
  try {
    Fichier->Lire(AListe, nullptr, AErreur);
  } catch (...) {
    // What Preparer changed is undone on both ways out, and the exception still reaches the
    // caller.
    Fournisseur->Restaurer(Fichiers);
    throw;
  }
  Fournisseur->Restaurer(Fichiers);
}

std::unique_ptr<TBaseEssai> BaseEcrite(const String& ANom) {
  auto Base = NouvelleBase();
  Base->SetIdentifiant(IdentifiantEssai);
  Base->SetNomFichier(ANom, false);
  Base->Parametres()->FEtablissement = u"Lycée Hoche";
  Base->Parametres()->FAnnee = 2011;
  Base->Donnee(u"ELEVES")->FValeurs = {1, 2, 3};
  Base->Donnee(u"CLASSES")->FValeurs = {10};
  TRef<IErreur> Erreur;
  Base->Principal()->CreerFichier(GOF_LectureEcriture, Erreur);
  EXPECT_FALSE(Erreur);
  Base->Principal()->Ecrire(nullptr, nullptr, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  return Base;
}

void AjouterCommandes(TBaseEssai& ABase, std::vector<std::pair<const char16_t*, Integer>> ACommandes) {
  // Possedees owns the commands and Commandes only points to them, so both must live until
  // EcrireCommandes returns.
  std::vector<TCommandeModificationPossedee> Possedees;
  std::vector<TCommandeModification*> Commandes;
  for (const auto& [Nom, Valeur] : ACommandes) {
    Possedees.emplace_back(Construire<TCommandeEssai>(false, ABase.TrouverNetDonnee(Nom), Valeur));
    Commandes.push_back(Possedees.back().get());
  }
  ASSERT_TRUE(ABase.CommencerTraitementReseau());
  TRef<IErreur> Erreur;
  ABase.Principal()->EcrireCommandes(Commandes, Erreur);
  EXPECT_FALSE(Erreur);
  // The append leaves a flush due, and the end of the request carries it out: hence true here and
  // false after TerminerTraitementReseau.
  EXPECT_TRUE(ABase.Principal()->BesoinFlush());
  ABase.TerminerTraitementReseau();
  EXPECT_FALSE(ABase.Principal()->BesoinFlush());
}

TBytes LireOctetsFichier(const String& ANom) {
  // In one read of the size found at the end (a file read back after each of many openings).
  std::ifstream Flux(StringVersUtf8(ANom), std::ios::binary | std::ios::ate);
  if (!Flux) return {};
  const std::streamoff Taille = Flux.tellg();
  // A missing file and an empty one both give an empty result.
  if (Taille <= 0) return {};
  TBytes Octets(static_cast<size_t>(Taille));
  Flux.seekg(0);
  Flux.read(reinterpret_cast<char*>(Octets.data()), static_cast<std::streamsize>(Taille));
  // Keeps only the bytes really read, should the read stop short of the size found.
  Octets.resize(static_cast<size_t>(Flux.gcount()));
  return Octets;
}

void EcrireOctetsFichier(const String& ANom, const TBytes& AOctets) {
  // Truncation leaves no tail of a longer earlier content: 10 bytes written over 50 give a file of
  // 10.
  std::ofstream Flux(StringVersUtf8(ANom), std::ios::binary | std::ios::trunc);
  Flux.write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
}

}  // namespace test
}  // namespace qv
