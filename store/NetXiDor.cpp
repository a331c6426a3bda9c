#include "store/NetXiDor.h"

#include "store/FormatterDastrelAncien.h"

#include <algorithm>
#include <limits>

#include "core/base/ConversionMemorisee.h"
#include "core/base/Format.h"
#include "core/base/OctetsLE.h"
#include "core/config/JournalEvenements.h"
#include "store/NetBase.h"
#include "store/NetDatabaseFormatter.h"
#include "store/NetXiMultiFichierFormatter.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetXiCommunProduits, TNetXiMonoFichier)
QV_DEFINIR_CLASSE(TNetXiDor, TNetXiCommunProduits)

TypeFormatNetXi FormatEnregistrementProduit(TypeProduitQuorvale AProduit, const TypeVersion& AVersion) {
  TypeFormatNetXi Format;
  // Asked for each stored table of a base at its opening: the version is compared number by
  // number where it lies, as VersionSuperieureOuEgale and VersionInferieure order versions.
  const std::vector<Byte>& Numeros = AVersion.Numeros;
  const auto Numero = [&](size_t I) -> Byte { return I < Numeros.size() ? Numeros[I] : Byte{0}; };
  // The version cut to three numbers (those missing as 0) at or above A.B.C.
  const auto AuMoins = [&](Byte A, Byte B, Byte C) {
    const Byte V[3] = {Numero(0), Numero(1), Numero(2)};
    const Byte Seuil[3] = {A, B, C};
    return !std::lexicographical_compare(V, V + 3, Seuil, Seuil + 3);
  };
  // The whole version below the one-number version N: no number, or a first one below N.
  const auto Avant = [&](Byte N) { return Numeros.empty() || Numeros[0] < N; };
  switch (AProduit) {
    case PQV_KRT:
      Format.Canaris = AuMoins(16, 0, 0);
      Format.ChampParChamp = AuMoins(15, 0, 0);
      Format.EnregistrementsVides = Avant(16);
      break;
    case PQV_VELTRAC:
      Format.Canaris = AuMoins(11, 0, 0);
      Format.ChampParChamp = AuMoins(11, 0, 0);
      Format.EnregistrementsVides = Avant(12);
      break;
    case PQV_ZQ:
      Format.Canaris = AuMoins(8, 0, 2);
      Format.ChampParChamp = AuMoins(8, 0, 0);
      Format.EnregistrementsVides = Avant(8);
      break;
    default:
      break;
  }
  return Format;
}

void TNetXiCommunProduits::GetFormatEnregistrement(TypeFormatNetXi& AFormat) {
  TNetXiMonoFichier::GetFormatEnregistrement(AFormat);
  // The tables of a base are all owned by bases of a few classes: the cast is kept per class.
  thread_local TConversionMemorisee<TNetBase> VersBase;
  TNetBase* Base = VersBase(static_cast<IInterface*>(GetProprietaire()));
  if (!Base) return;
  const TypeFormatNetXi Produit = FormatEnregistrementProduit(Base->GetProduitOrigine(), Base->GetVersion());
  AFormat.Canaris = Produit.Canaris;
  AFormat.ChampParChamp = Produit.ChampParChamp;
  AFormat.EnregistrementsVides = Produit.EnregistrementsVides;
}

void TNetXiDor::DeserialiserEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (!AFormatter) return;
  if (Supports<INetFormatterMonoFichier>(AFormatter)) {
    TNetXiCommunProduits::DeserialiserEntete(AFormatter, AErreur);
    return;
  }
  Integer Nombre = 0;
  if (const TRef<IFormatterDastrelAncien> Dastrel = Supports<IFormatterDastrelAncien>(AFormatter))
    Nombre = QuantiteDastrelAncien(*Dastrel, AFormatter, this);
  else
    LireEnteteDonneeMultiFichier(AFormatter, this, Nombre);
  SetNombreArticlesLus(Nombre);
}

Integer TNetXiDor::QuantiteDastrelAncien(IFormatterDastrelAncien& ADastrel, IFormatter* AFormatter, TNetXi* ATable) {
  // Nothing is read: the count is the file's quantity of the datum, whose records must all be
  // in what is left of the file before anything is made for them.
  const Cardinal Quantite = ADastrel.GetQuantiteDonnee(ATable->GetNom());
  const Int64 Taille = ATable->TailleEnregistrementNet();
  TStream* Flux = AFormatter->GetFlux();
  if (Quantite == 0) return 0;
  if (Taille <= 0 || !Flux || Quantite > static_cast<Cardinal>(std::numeric_limits<Integer>::max()) ||
      static_cast<Int64>(Quantite) * Taille > Flux->GetSize() - Flux->GetPosition())
    throw EExceptionLectureStream(Texte(SQuantiteDonneeHorsFichier, {ATable->GetNom(), Quantite}));
  return static_cast<Integer>(Quantite);
}

void TNetXiDor::LireEnteteDonneeMultiFichier(IFormatter* AFormatter, TNetXi* ATable, Integer& ANombre) {
  ANombre = 0;
  const Int64 Taille = ATable->TailleEnregistrementNet();
  TStream* Flux = AFormatter->GetFlux();
  if (Taille <= 0 || !Flux) throw EExceptionLectureStream(Texte(SErreurLectureEnteteDonnee, {ATable->GetNom()}));
  if (Supports<INetXiMultiFichierAvecEnteteEtCompteur>(AFormatter)) {
    Byte Octets[4] = {};
    if (Flux->Read(Octets, 4) != 4) throw EExceptionLectureStream(Texte(SErreurLectureEnteteDonnee, {ATable->GetNom()}));
    if (ATable->GetTable()) ATable->GetTable()->SetCompteurIdent(LireCardinalLE(Octets));
    Flux->Seek(Taille, TSeekOrigin::soCurrent);
  } else {
    Flux->Seek(Taille, TSeekOrigin::soBeginning);
  }
  // Whole records only; a file cut inside record 0 holds none.
  const Int64 Reste = Flux->GetSize() - Flux->GetPosition();
  const Int64 Nombre = Reste > 0 ? Reste / Taille : 0;
  ANombre = static_cast<Integer>(std::min<Int64>(Nombre, std::numeric_limits<Integer>::max()));
}

TXiClientServeur_* TNetXiDor::ChercherTableDeClasse(TSourceClasse ASource) const {
  TXiClientServeur_* Table = GetBaseXi() ? GetBaseXi()->GetTable(ASource()) : nullptr;
  // A table missing now may be added later: only a table found is kept.
  if (Table) {
    FTablesConnues[FProchaineTableConnue] = {ASource, Table};
    FProchaineTableConnue = static_cast<Byte>((FProchaineTableConnue + 1) % FTablesConnues.size());
  }
  return Table;
}

Cardinal TNetXiDor::IdentVersNumeroNonTrouve(TSourceClasse ASource, Cardinal AIdent, bool AObligatoire,
                                             TRef<IErreur>& AErreur, const char16_t* AChamp,
                                             Cardinal AIdentArticle) const {
  const TXiClientServeur_* Table = TableDeClasse(ASource);
  const Cardinal Numero = qv::IdentVersNumero(Table, AIdent, AObligatoire, 0, false, AErreur, this);
  if (Numero == 0 && AObligatoire) JournaliserReferenceObligatoire(AChamp, AIdentArticle, AIdent);
  return Numero;
}

void TNetXiDor::JournaliserReferenceObligatoire(const char16_t* AChamp, Cardinal AIdentArticle, Cardinal AIdent) const {
  AjouterEvenementSiPublie(Texte(SJournalCategorieBase), Texte(SPrioriteAvertissement), Texte(SReferenceObligatoireNonResolue),
                           Texte(SReferenceObligatoireDetail, {GetNom(), AIdentArticle, String(AChamp ? AChamp : u""), AIdent}),
                           1);
}

}  // namespace qv
