// The serialisers of the stream descriptions that the stream managers accept.
#include "admin/InfosFluxBaseAnneePrecedente.h"
#include "admin/InfosFluxBaseArchive.h"
#include "admin/InfosFluxBasePreparationAnneeSuivante.h"
#include "admin/InfosFluxParametresUtilisateur.h"
#include "admin/InfosProductionFluxNetBase.h"
#include "core/base/Exception.h"
#include "core/base/RessourcesFlux.h"

namespace qv {

QV_DEFINIR_CLASSE(TInfosProductionFluxNetBase, TInfosFlux)
QV_DEFINIR_CLASSE(TInfosFluxNetBaseProduit, TInfosFlux)
QV_DEFINIR_CLASSE(TInfosFluxParametresUtilisateur, TInfosFlux)
QV_DEFINIR_CLASSE(TInfosProductionFluxBaseArchivee, TInfosFlux)
QV_DEFINIR_CLASSE(TInfosFluxBaseArchiveProduit, TInfosFlux)
QV_DEFINIR_CLASSE(TInfosProductionFluxBasePreparationAnneeSuivante, TInfosFlux)
QV_DEFINIR_CLASSE(TInfosProductionFluxBaseAnneePrecedente, TInfosFlux)
QV_DEFINIR_CLASSE(TInfosFluxBaseAnneePrecedenteProduit, TInfosFlux)
QV_DEFINIR_CLASSE(TInfosExploitationFluxBaseAnneePrecedente, TInfosFlux)

void EcrireOctetsFlux(IFormatter* AFormatter, const TBytes& AOctets) {
  // Three bytes are written as the count 3 followed by the bytes; an empty array is the count 0
  // alone, and LireOctetsFlux then reads no buffer.
  AFormatter->EcrireInteger(static_cast<Integer>(AOctets.size()));
  if (!AOctets.empty()) AFormatter->EcrireTampon(AOctets.data(), static_cast<Integer>(AOctets.size()));
}

// The bytes are read into a local array and moved to AOctets at the end, so a read that raises
// leaves the caller's array as it was.
void LireOctetsFlux(IFormatter* AFormatter, TBytes& AOctets) {
  Integer Nombre = 0;
  AFormatter->LireInteger(Nombre);
  // Zero is what an empty array writes. A negative count is taken the same way, before the
  // conversion to size_t could turn it into a huge size.
  if (Nombre <= 0) {
    AOctets.clear();
    return;
  }
  // The count comes from the stream, so it is checked, at one byte per element, before it sizes an
  // allocation.
  VerifierNombreLisible(AFormatter, Nombre, 1);
  TBytes Lus(static_cast<size_t>(Nombre));
  if (AFormatter->LireTampon(Lus.data(), Nombre) < 0) throw EReadError(Texte(SErreurLectureFlux));
  AOctets = std::move(Lus);
}

// The kind travels as an Integer and is checked before the cast, both bounds being accepted. A
// kind added after GBD_BaseSauvegarde would be refused here until the upper bound follows it.
// AGenre is unchanged when this raises.
void LireGenreBaseDemandee(IFormatter* AFormatter, TypeGenreBaseDemandee& AGenre) {
  Integer Valeur = 0;
  AFormatter->LireInteger(Valeur);
  if (Valeur < GBD_Nul || Valeur > GBD_BaseSauvegarde) throw EReadError(Texte(SErreurLectureFlux));
  AGenre = static_cast<TypeGenreBaseDemandee>(Valeur);
}

// The inherited part goes first, then the fields, with nothing in these calls naming them. The
// reader must therefore take the same fields in the same order and with the matching types; this
// holds for every pair below.
void TInfosProductionFluxNetBase::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  EcrireOctetsFlux(AFormatter, Empreintes);
  EcrireTableauChaines(AFormatter, DonneesExclues);
}
// The fields are filled as they are read, so an exception on DonneesExclues leaves Empreintes
// already replaced.
void TInfosProductionFluxNetBase::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  LireOctetsFlux(AFormatter, Empreintes);
  LireTableauChaines(AFormatter, DonneesExclues);
}

void TInfosFluxNetBaseProduit::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(NomFichier);
  // Partiel is carried as a byte, so its reader has to use LireByte and not LireBooleen.
  AFormatter->EcrireByte(Partiel);
}
void TInfosFluxNetBaseProduit::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(NomFichier);
  AFormatter->LireByte(Partiel);
}

// Unlike the other descriptions here, this one does not write the inherited part: its data begin
// directly with GenreUtilisateur. Deserialiser leaves it out as well, and adding it on one side
// alone would shift every field.
void TInfosFluxParametresUtilisateur::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  AFormatter->EcrireByte(GenreUtilisateur);
  AFormatter->EcrireCardinal(IdentPourGenreNul);
  AFormatter->EcrireCardinal(IdentUtilisateur);
  // Widened to Integer because LireGenreBaseDemandee reads that type.
  AFormatter->EcrireInteger(static_cast<Integer>(GenreBaseDemandee));
  AFormatter->EcrireChaine(IdentifiantBase);
}
void TInfosFluxParametresUtilisateur::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  AFormatter->LireByte(GenreUtilisateur);
  AFormatter->LireCardinal(IdentPourGenreNul);
  AFormatter->LireCardinal(IdentUtilisateur);
  // A kind out of range raises here, with the three fields above already replaced and
  // IdentifiantBase not yet read.
  LireGenreBaseDemandee(AFormatter, GenreBaseDemandee);
  AFormatter->LireChaine(IdentifiantBase);
}

void TInfosProductionFluxBaseArchivee::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(NomFichier);
  AFormatter->EcrireInteger(static_cast<Integer>(GenreBaseDemandee));
}
void TInfosProductionFluxBaseArchivee::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(NomFichier);
  // Goes through the range check too, so a kind read back from a stream is one of the accepted
  // values.
  LireGenreBaseDemandee(AFormatter, GenreBaseDemandee);
}

void TInfosFluxBaseArchiveProduit::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(NomFichier);
  // This date is carried as a string, whereas DateDebut and DateFin further down use the date-time
  // calls.
  AFormatter->EcrireChaine(DateFichier);
}
void TInfosFluxBaseArchiveProduit::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(NomFichier);
  AFormatter->LireChaine(DateFichier);
}

void TInfosProductionFluxBasePreparationAnneeSuivante::Serialiser(IFormatter* AFormatter,
                                                                  const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireInteger(Annee);
}
void TInfosProductionFluxBasePreparationAnneeSuivante::Deserialiser(IFormatter* AFormatter,
                                                                    const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  AFormatter->LireInteger(Annee);
}

void TInfosProductionFluxBaseAnneePrecedente::Serialiser(IFormatter* AFormatter,
                                                         const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(Identifiant);
  AFormatter->EcrireChaine(Empreinte);
  // Written with EcrireBooleen, while AJour in the produced description is written with
  // EcrireByte; each needs its own reading call.
  AFormatter->EcrireBooleen(SansChangementBaseDemandee);
}
void TInfosProductionFluxBaseAnneePrecedente::Deserialiser(IFormatter* AFormatter,
                                                           const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(Identifiant);
  AFormatter->LireChaine(Empreinte);
  AFormatter->LireBooleen(SansChangementBaseDemandee);
}

// Shares Identifiant and Empreinte with the production description above, but Nom and AJour stand
// between them, so neither stream can be read with the other's Deserialiser.
void TInfosFluxBaseAnneePrecedenteProduit::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(Identifiant);
  AFormatter->EcrireChaine(Nom);
  AFormatter->EcrireByte(AJour);
  AFormatter->EcrireChaine(Empreinte);
}
void TInfosFluxBaseAnneePrecedenteProduit::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(Identifiant);
  AFormatter->LireChaine(Nom);
  AFormatter->LireByte(AJour);
  AFormatter->LireChaine(Empreinte);
}

void TInfosExploitationFluxBaseAnneePrecedente::Serialiser(IFormatter* AFormatter,
                                                           const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(Nom);
  AFormatter->EcrireChaine(NomBaseChoisie);
  // The two dates follow the two names and must be read start first: both have the same type, so
  // swapping them would go unnoticed by the reader.
  AFormatter->EcrireDateTime(DateDebut);
  AFormatter->EcrireDateTime(DateFin);
}
void TInfosExploitationFluxBaseAnneePrecedente::Deserialiser(IFormatter* AFormatter,
                                                             const TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(Nom);
  AFormatter->LireChaine(NomBaseChoisie);
  AFormatter->LireDateTime(DateDebut);
  AFormatter->LireDateTime(DateFin);
}

}  // namespace qv
