"""Prints the Authorization header that botocore computes for the request on standard input."""

import json
import sys

from botocore.auth import SigV4Auth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials
import botocore.auth

sent = json.load(sys.stdin)
unsigned = ("Authorization", "X-Amz-Security-Token")
request = AWSRequest(
    method=sent["method"],
    url=sent["url"],
    data=sent["body"].encode(),
    headers={name: value for name, value in sent["headers"].items() if name not in unsigned},
)
request.context["timestamp"] = sent["headers"]["X-Amz-Date"]

# The game signs its user agent, which botocore would leave out.
botocore.auth.SIGNED_HEADERS_BLACKLIST.remove("user-agent")
signer = SigV4Auth(Credentials(sent["accessKey"], sent["secretKey"]), "execute-api", "us-west-2")
signature = signer.signature(signer.string_to_sign(request, signer.canonical_request(request)), request)
signer._inject_signature_to_request(request, signature)
print(request.headers["Authorization"], end="")
