/*
 * Reads and writes the establishment's blocks, moving values between the stream and the parameter
 * objects. Each read also sets where the next one starts, so the order of the statements is the
 * stored format, and product and version tests decide which fields are present. An old print
 * header is built from the table's defaults, filled from the stream, then created as the main one;
 * the two functions doing the first and last steps also serve the fixed-layout reader.
 */
#include "school/stored/people/NetParametresEtablissement.h"

#include <cstring>

#include "core/base/Flux.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/parameters/ParametresDor_Identite.h"
#include "school/tables/parameters/ParametresDor_Site.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/communication/TableCP_Entete.h"

namespace qv {

// The blocks' fields are declared in NetParametresEtablissement.blocs; here are their rules.

// ---------------------------------------------------------------------------------------------
// "SIT"

void TNetParametresSite::LireAvant16(IFormatter* AFormatter) {
  auto& S = Objet<TParametresSite>();
  // All 40 bytes are taken at once, so the stream ends up after the block whichever of them are
  // used. Bytes 28 to 31 are not looked at.
  const TBytes O = fil::LireOctets(AFormatter, 40);
  auto CardinalEn = [&](size_t P) {
    Cardinal V = 0;
    std::memcpy(&V, O.data() + P, sizeof(V));
    return V;
  };
  S.SetGenreActivation(EnumerationVerifiee<TypeGenreActivation>(O[0]));
  // A pause takes 8 bytes, a flag then a position: pause 1 uses offsets 4 and 8, pause 2 uses 12
  // and 16, pause 3 uses 20 and 24.
  for (Cardinal Pause = 1; Pause <= 3; ++Pause) {
    S.SetActivationPause(Pause, O[4 + (Pause - 1) * 8] != 0);
    S.SetPositionPause(Pause, CardinalEn(8 + (Pause - 1) * 8));
  }
  S.SetMaxChangements(TParametresSite::cGenreProfs, CardinalEn(32));
  S.SetMaxChangements(TParametresSite::cGenreEleves, CardinalEn(36));
}

// ---------------------------------------------------------------------------------------------
// "PID"

namespace {

// Gives the stream order of the images for both writing and reading. The signature must stay
// first, because some older bases hold that image alone.
const Integer cOperationsImages[] = {TParametresIdentite::cOperationSignature, TParametresIdentite::cOperationSignatureAdj,
                                     TParametresIdentite::cOperationCachet};

const TBitmap& Image(const TParametresIdentite& I, Integer AOperation) {
  if (AOperation == TParametresIdentite::cOperationSignature) return I.GetBitmapSignature();
  if (AOperation == TParametresIdentite::cOperationSignatureAdj) return I.GetBitmapSignatureAdj();
  return I.GetBitmapCachet();
}

// An image: its size, then its bytes (checked against what the stream still holds).
TBytes LireOctetsImage(IFormatter* AFormatter) {
  return fil::LireOctets(AFormatter, fil::Lire<Cardinal>(AFormatter));
}

}  // namespace

void TNetParametresIdentite::EcrireImages(IFormatter* AFormatter) {
  const auto& I = Objet<TParametresIdentite>();
  for (Integer Operation : cOperationsImages) {
    const TBytes& Octets = Image(I, Operation).Octets();
    fil::Ecrire(AFormatter, static_cast<Cardinal>(Octets.size()));
    fil::EcrireOctets(AFormatter, Octets);
  }
}

// The timetabling product below 20 holds no image, bases below 21 only the first.
void TNetParametresIdentite::LireImages(IFormatter* AFormatter) {
  auto& I = Objet<TParametresIdentite>();
  // The timetabling product gives 0 at version 19 and 1 at version 20; another product at 19 also
  // gives 1; from 21 on the result is 3.
  const Integer Nombre = DeProduit(PQV_KRT) && VersionAvant({20}) ? 0 : VersionAvant({21}) ? 1 : 3;
  for (Integer N = 0; N < Nombre; ++N) {
    const TBytes Octets = LireOctetsImage(AFormatter);
    if (Octets.empty()) continue;
    TMemoryStream Flux;
    Flux.Write(Octets.data(), static_cast<Int64>(Octets.size()));
    // Writing leaves the position at the end, so without this the bitmap would be loaded from
    // nothing.
    Flux.SetPosition(0);
    TBitmap Bitmap;
    Bitmap.ChargerDepuisFlux(Flux);
    I.SetBitmapOperation(cOperationsImages[N], Bitmap);
  }
}

TypeEnteteCP NouvelleEntetePrincipale(TBaseXiDor* ABaseXiDor) {
  TypeEnteteCP E{};
  if (TXiEntete* Entetes = ABaseXiDor ? ABaseXiDor->Table<TXiEntete>() : nullptr) Entetes->InitialiserContenu(E);
  // Label and origin come after the table's defaults so that they replace them. Without a base or
  // table, the other fields keep their empty initial values.
  E.Libelle = Texte(SEntetePrincipal);
  E.OrigineCreation = OCE_Pre_Principal;
  return E;
}

void CreerEntetePrincipale(TBaseXiDor* ABaseXiDor, const TypeEnteteCP& AEntete) {
  TXiEntete* Entetes = ABaseXiDor ? ABaseXiDor->Table<TXiEntete>() : nullptr;
  if (!Entetes) return;
  // The print-header service's creation: the header created in the table, made the main one.
  try {
    const Cardinal Numero = Entetes->Creer(AEntete);
    if (Numero) Entetes->SetNumeroEntetePrincipal(Numero);
  } catch (const EResultat&) {
    // A header the table refuses is not created; reading goes on.
  }
}

void TNetParametresIdentite::LireEntete(IFormatter* AFormatter) {
  TypeEnteteCP E = NouvelleEntetePrincipale(FBaseXiDor);
  E.AfficherLeLogo = fil::Lire<Boolean>(AFormatter);
  if (DeProduit(PQV_VELTRAC)) fil::Lire<String>(AFormatter);
  E.TailleR = fil::Lire<Cardinal>(AFormatter);
  E.TailleB = fil::Lire<Cardinal>(AFormatter);
  E.AfficherLeTexte = fil::Lire<Boolean>(AFormatter);
  E.Proportions = fil::Lire<Boolean>(AFormatter);
  E.AffichageADroite = fil::Lire<Boolean>(AFormatter);
  E.AffichageCadre = fil::Lire<Boolean>(AFormatter);
  // From here the array sizes in TypeEnteteCP decide how many fields are read. Changing one of
  // them would shift everything that follows in the stream.
  for (String& Ligne : E.Texte) Ligne = fil::Lire<String>(AFormatter);
  for (Boolean& Autorise : E.AutorisationTexte) Autorise = fil::Lire<Boolean>(AFormatter);
  for (String& Police : E.Police) Police = fil::Lire<String>(AFormatter);
  for (Word& Hauteur : E.Height) Hauteur = fil::Lire<Word>(AFormatter);
  for (Word& Style : E.Style) Style = fil::Lire<Word>(AFormatter);
  for (Integer& Couleur : E.Couleur) Couleur = fil::Lire<Integer>(AFormatter);
  E.AlignementTexte = EnumerationVerifiee<TypeAlignementTexte>(fil::Lire<Cardinal>(AFormatter));
  if (DeProduit(PQV_VELTRAC) && VersionAvant({12})) {
    // Read before the target object is looked up, so the logo's size is found in the right place
    // even when there is no contact object.
    const String Contact = fil::Lire<String>(AFormatter);
    if (auto* Parametres = Autre<TParametresContact>()) Parametres->SetIndicatifTelephonique(Contact);
  }
  E.Logo = LireOctetsImage(AFormatter);
  CreerEntetePrincipale(FBaseXiDor, E);
}

}  // namespace qv
