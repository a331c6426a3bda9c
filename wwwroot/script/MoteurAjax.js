// The SOAP requests of the console: one at a time, from a queue of 50 slots.
var KNbEmplacements = 50;

function Communication() {
  this.file = [];
  this.enCours = false;
}

Communication.prototype.AppelSoap = function (aPort, aOperation, aParametres, aSurReponse, aSurErreur) {
  if (this.file.length >= KNbEmplacements) {
    return false;
  }
  this.file.push({ port: aPort, operation: aOperation, parametres: aParametres || {}, surReponse: aSurReponse,
                   surErreur: aSurErreur });
  this.Suivante();
  return true;
};

Communication.prototype.Suivante = function () {
  if (this.enCours || this.file.length === 0) {
    return;
  }
  var lRequete = this.file.shift();
  var lEspace = "urn:VtSvcAdminServeur-Port" + lRequete.port;
  var lCorps = "";
  for (var lNom in lRequete.parametres) {
    lCorps += "<" + lNom + ">" + EchapperXml(lRequete.parametres[lNom]) + "</" + lNom + ">";
  }
  var lEnveloppe = "<?xml version=\"1.0\" encoding=\"utf-8\"?>" +
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"" +
    " soap:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><soap:Body>" +
    "<m:" + lRequete.operation + " xmlns:m=\"" + lEspace + "\">" + lCorps + "</m:" + lRequete.operation + ">" +
    "</soap:Body></soap:Envelope>";
  var lXhr = new XMLHttpRequest();
  var lThis = this;
  this.enCours = true;
  lXhr.open("POST", lRequete.port, true);
  lXhr.setRequestHeader("Content-type", "text/xml");
  lXhr.setRequestHeader("SOAPAction", lEspace + "#" + lRequete.operation);
  lXhr.onreadystatechange = function () {
    if (lXhr.readyState !== 4) {
      return;
    }
    lThis.enCours = false;
    if (lXhr.status === 200 && !lXhr.responseText) {
      Deconnecte();
    } else if (lXhr.status === 200 && lXhr.responseText.indexOf("Fault>") < 0) {
      if (lRequete.surReponse) {
        lRequete.surReponse(lXhr.responseXML, lXhr.responseText);
      }
    } else if (lRequete.surErreur) {
      lRequete.surErreur(lXhr.status, lXhr.responseText);
    }
    lThis.Suivante();
  };
  lXhr.send(lEnveloppe);
};

function Deconnecte() {
  document.body.innerHTML = "<p>Vous avez été déconnecté suite à une inactivité prolongée</p>" +
    "<p>Actualisez la page pour vous reconnecter</p>";
}
